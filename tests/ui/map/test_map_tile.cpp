/*
 * Checks that a MapTile shows what its Cell holds, through its tooltip, icon text and painted
 * pixels. The tile stays tied to the cell it was built on, so a test changes the cell, calls
 * refresh_visuals with a tile size and an icon size, and then looks at the tile. Text and tooltip
 * follow the cell only at that call, while the pointer changes the border without it. The
 * arithmetic of the parts and the choice of border are also checked on their own, through
 * tile_geometry and tile_border, with no widget involved.
 */
#include "model/company.h"
#include "ui/map/map_tile.h"
#include "ui/map/tile_border.h"
#include "ui/map/tile_geometry.h"

#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// Lets a TerrainType travel through the test tables as a QVariant. The macro has to stand outside
// any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TerrainType)

namespace {

// Paints the widget into an image of its own size without showing it on screen. The image starts
// out transparent and DrawWindowBackground is not among the flags, so a pixel the widget leaves
// alone keeps alpha 0. The check of the tile's corner relies on that.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Sets place and terrain only; the rest of the cell keeps its defaults, and the tests count on it
// having no facility.
Cell cell_at(int x, int y, TerrainType terrain = TerrainType::PLAIN)
{
    Cell c;
    c.x = x;
    c.y = y;
    c.terrain = terrain;
    return c;
}

// The four owners the border rules tell apart.
struct Owners {
    Company player;
    Company subsidiary;
    Company rival;
    Company rivals_child;
    Owners()
    {
        player.name = u"自社"_s;
        // No colour is given to the player, so the blue expected for its border cannot come from
        // this struct.
        player.is_player = true;
        subsidiary.name = u"子会社"_s;
        subsidiary.color = u"#123456"_s;
        // Points at a sibling member, so a copy of an Owners would still refer to the player of
        // the first one. Each test makes its own and uses it in place.
        subsidiary.parent_company = &player;
        rival.name = u"大和重工業"_s;
        rival.color = u"#9c27b0"_s;
        rivals_child.name = u"孫会社"_s;
        rivals_child.color = u"#abcdef"_s;
        rivals_child.parent_company = &rival;
    }
};

// Hands the event straight to the widget and returns once it is handled, so the result can be
// checked on the next line and the real mouse pointer plays no part.
void hover(QWidget& w, bool on)
{
    if (on) {
        // The three points are the local, window and global positions.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&w, &leave);
    }
}

} // namespace

class TestMapTile : public QObject {
    Q_OBJECT
private slots:
    void a_new_tile_is_empty_with_the_starting_icon_size();
    void an_empty_tile_names_its_terrain_in_the_tooltip_data();
    void an_empty_tile_names_its_terrain_in_the_tooltip();
    void a_changed_terrain_shows_in_the_tooltip_at_the_next_refresh();
    void the_tile_reads_its_cell_with_row_as_x_and_column_as_y();
    void the_parts_of_a_built_tile_are_placed_by_size_border_and_level_data();
    void the_parts_of_a_built_tile_are_placed_by_size_border_and_level();
    void the_first_border_rule_that_applies_wins_data();
    void the_first_border_rule_that_applies_wins();
    void the_tooltip_names_facility_level_and_owner_data();
    void the_tooltip_names_facility_level_and_owner();
    void the_icon_is_shown_only_above_eight_pixels_data();
    void the_icon_is_shown_only_above_eight_pixels();
    void a_cleared_cell_goes_back_to_the_empty_look();
    void a_renamed_owner_shows_in_the_tooltip_only_after_a_refresh();
    void a_name_that_looks_like_markup_stays_plain_in_the_tooltip();
    void the_empty_look_matches_the_terrain_style_sheet_pixel_for_pixel_data();
    void the_empty_look_matches_the_terrain_style_sheet_pixel_for_pixel();
    void a_built_tile_paints_fill_border_and_level_cross();
    void the_pointer_over_a_built_tile_turns_its_border_pink();
    void the_pointer_over_an_empty_tile_changes_nothing();
};

void TestMapTile::a_new_tile_is_empty_with_the_starting_icon_size()
{
    Cell cell = cell_at(0, 0);
    // Before the first refresh_visuals even the terrain is missing from the tooltip, so a new tile
    // needs that call before it can be shown properly.
    MapTile tile(cell);
    QCOMPARE(tile.text(), QString());
    QCOMPARE(tile.toolTip(), QString());
    QCOMPARE(tile.font_size(), 24);
    QVERIFY(tile.hasMouseTracking());
}

void TestMapTile::an_empty_tile_names_its_terrain_in_the_tooltip_data()
{
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("plain") << TerrainType::PLAIN << u"平地"_s;
    QTest::newRow("lowland") << TerrainType::LOWLAND << u"低地"_s;
    QTest::newRow("mountain") << TerrainType::MOUNTAIN << u"山地"_s;
    QTest::newRow("water") << TerrainType::WATER << u"水源"_s;
}

void TestMapTile::an_empty_tile_names_its_terrain_in_the_tooltip()
{
    QFETCH(TerrainType, terrain);
    Cell cell = cell_at(3, 4, terrain);
    MapTile tile(cell);
    tile.refresh_visuals(50, 24);
    QTEST(tile.toolTip(), "tooltip");
}

// A loaded game brings its own terrain under tiles that stay empty and keep their size.
void TestMapTile::a_changed_terrain_shows_in_the_tooltip_at_the_next_refresh()
{
    Cell cell = cell_at(0, 0, TerrainType::LOWLAND);
    MapTile tile(cell);
    tile.refresh_visuals(50, 24);
    cell.terrain = TerrainType::MOUNTAIN;
    // Size and icon size are the same as in the first call, so a refresh that returned early on an
    // unchanged size would leave the lowland text standing.
    tile.refresh_visuals(50, 24);
    QCOMPARE(tile.toolTip(), u"山地"_s);
}

void TestMapTile::the_tile_reads_its_cell_with_row_as_x_and_column_as_y()
{
    // Two different numbers, so that swapped axes would fail.
    Cell cell = cell_at(12, 34, TerrainType::MOUNTAIN);
    MapTile tile(cell);
    // These are the cell's coordinates and not the widget's position: the tile is never moved, yet
    // x() gives 12.
    QCOMPARE(tile.x(), 12);
    QCOMPARE(tile.y(), 34);
    QCOMPARE(tile.terrain(), TerrainType::MOUNTAIN);
    // The facility arrives after the tile was built and no refresh follows, so the next two lines
    // pass only if the tile reads the cell at the time of the call.
    cell.set_facility(FacilityKey::forestry, nullptr, 3);
    QCOMPARE(tile.facility_key(), std::optional(FacilityKey::forestry));
    QCOMPARE(tile.level(), 3);
}

void TestMapTile::the_parts_of_a_built_tile_are_placed_by_size_border_and_level_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QRect>("inner");
    QTest::addColumn<QRect>("vertical");
    QTest::addColumn<QRect>("horizontal");
    // Bars are a quarter of the size, 50 / 4 = 12, and start at (50 - 12) / 2 = 19. The frame is
    // set in by half the border, 3 / 2 = 1, which leaves 48; the inner area is set in by the whole
    // border, 3 on each side, which leaves 44. The bars run the full length of the inner area.
    QTest::newRow("player level 3 at 50") << 50 << 3 << 3 << QRect(1, 1, 48, 48) << 12
                                          << QRect(3, 3, 44, 44) << QRect(19, 3, 12, 44)
                                          << QRect(3, 19, 44, 12);
    // Only the border grows, from 3 to 4, so frame and inner area shrink while the bars keep their
    // thickness and their start at 19.
    QTest::newRow("same tile under the pointer") << 50 << 4 << 3 << QRect(2, 2, 46, 46) << 12
                                                 << QRect(4, 4, 42, 42) << QRect(19, 4, 12, 42)
                                                 << QRect(4, 19, 42, 12);
    // Level 2 has the vertical bar alone. Halves are rounded down: (20 - 5) / 2 gives 7.
    QTest::newRow("rival level 2 at 20") << 20 << 2 << 2 << QRect(1, 1, 18, 18) << 5
                                         << QRect(2, 2, 16, 16) << QRect(7, 2, 5, 16) << QRect();
    // The thickness is still worked out as 12, though both bars are empty rectangles.
    QTest::newRow("level 1 has no bar") << 50 << 2 << 1 << QRect(1, 1, 48, 48) << 12
                                        << QRect(2, 2, 46, 46) << QRect() << QRect();
    // 15 / 4 would give 3, which is raised to 4; the bars then start at (15 - 4) / 2 = 5.
    QTest::newRow("thin bars never below 4") << 15 << 2 << 3 << QRect(1, 1, 13, 13) << 4
                                             << QRect(2, 2, 11, 11) << QRect(5, 2, 4, 11)
                                             << QRect(2, 5, 11, 4);
    QTest::newRow("largest zoom") << 100 << 3 << 2 << QRect(1, 1, 98, 98) << 25
                                  << QRect(3, 3, 94, 94) << QRect(37, 3, 25, 94) << QRect();
}

void TestMapTile::the_parts_of_a_built_tile_are_placed_by_size_border_and_level()
{
    QFETCH(int, size);
    QFETCH(int, border);
    QFETCH(int, level);
    const TileGeometry g = tile_geometry(size, border, level);
    QTEST(g.frame, "frame");
    QTEST(g.bar_thickness, "thickness");
    QTEST(g.inner, "inner");
    QTEST(g.vertical_bar, "vertical");
    QTEST(g.horizontal_bar, "horizontal");
}

void TestMapTile::the_first_border_rule_that_applies_wins_data()
{
    QTest::addColumn<int>("owner"); // 0 none, 1 player, 2 subsidiary, 3 rival, 4 rival's child
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("width");
    // The first three rows have the pointer over the tile and expect one pink border 4 wide,
    // whoever the owner is, so this rule comes before those about ownership.
    QTest::newRow("pointer over the player's") << 1 << true << u"#e91e63"_s << 4;
    QTest::newRow("pointer over an ownerless") << 0 << true << u"#e91e63"_s << 4;
    QTest::newRow("pointer over a rival's") << 3 << true << u"#e91e63"_s << 4;
    QTest::newRow("player") << 1 << false << u"#2196f3"_s << 3;
    // The subsidiary has a colour of its own, #123456, but a company whose parent is the player
    // gets the fixed green.
    QTest::newRow("subsidiary") << 2 << false << u"#4caf50"_s << 3;
    QTest::newRow("rival") << 3 << false << u"#9c27b0"_s << 2;
    // Having a parent is not enough for green: this parent is no player, so the company's own
    // colour is used at the width of a rival.
    QTest::newRow("child of a rival") << 4 << false << u"#abcdef"_s << 2;
    QTest::newRow("no owner") << 0 << false << u"#555555"_s << 2;
}

void TestMapTile::the_first_border_rule_that_applies_wins()
{
    QFETCH(int, owner);
    QFETCH(bool, hovered);
    QFETCH(QString, color);
    QFETCH(int, width);
    Owners o;
    // The order must match the numbers in the owner column, with the null pointer at 0 for a tile
    // nobody owns.
    const Company* owners[] = {nullptr, &o.player, &o.subsidiary, &o.rival, &o.rivals_child};
    const TileBorder border = tile_border(owners[owner], hovered);
    // QColor::name() gives lower-case #rrggbb, so the expected strings have to be written that
    // way.
    QCOMPARE(border.color.name(), color);
    QCOMPARE(border.width, width);
}

void TestMapTile::the_tooltip_names_facility_level_and_owner_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("rival") << 3 << 2 << u"風力 (Lv2)\n所有: 大和重工業"_s;
    QTest::newRow("player") << 1 << 3 << u"風力 (Lv3)\n所有: 自社"_s;
    // A facility without an owner keeps the second line and says so there, instead of dropping it.
    QTest::newRow("ownerless") << 0 << 1 << u"風力 (Lv1)\n所有: なし"_s;
}

void TestMapTile::the_tooltip_names_facility_level_and_owner()
{
    QFETCH(int, owner);
    QFETCH(int, level);
    Owners o;
    Company* owners[] = {nullptr, &o.player, &o.subsidiary, &o.rival, &o.rivals_child};
    Cell cell = cell_at(1, 1);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::wind, owners[owner], level);
    tile.refresh_visuals(50, 24);
    QTEST(tile.toolTip(), "tooltip");
}

void TestMapTile::the_icon_is_shown_only_above_eight_pixels_data()
{
    QTest::addColumn<int>("font_size");
    QTest::addColumn<bool>("icon");
    // 8 and 9 stand on either side of the limit, so moving it by one in either direction fails a
    // row.
    QTest::newRow("8") << 8 << false;
    QTest::newRow("9, the smallest zoom") << 9 << true;
    QTest::newRow("48, the largest zoom") << 48 << true;
}

void TestMapTile::the_icon_is_shown_only_above_eight_pixels()
{
    QFETCH(int, font_size);
    QFETCH(bool, icon);
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::solar, nullptr);
    tile.refresh_visuals(20, font_size);
    QCOMPARE(tile.font_size(), font_size);
    QCOMPARE(tile.text(), icon ? u"☀️"_s : QString());
    // The first argument of refresh_visuals sets both width and height.
    QCOMPARE(tile.size(), QSize(20, 20));
}

void TestMapTile::a_cleared_cell_goes_back_to_the_empty_look()
{
    Owners o;
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    // Level 3 is chosen so that the return to level 1 after clearing can be seen.
    cell.set_facility(FacilityKey::factory, &o.player, 3);
    tile.refresh_visuals(50, 24);
    const QImage built = render(tile);
    // An empty facility key clears the cell. The level is left out here, and the check below
    // expects it to fall back to 1.
    cell.set_facility(std::nullopt, nullptr);
    tile.refresh_visuals(50, 24);
    QCOMPARE(tile.text(), QString());
    QCOMPARE(tile.toolTip(), u"平地"_s);
    QCOMPARE(cell.level, 1);
    // Text and tooltip could be right while the old fill and bars were still painted, so the
    // pixels are compared too.
    QVERIFY(render(tile) != built);
}

void TestMapTile::a_renamed_owner_shows_in_the_tooltip_only_after_a_refresh()
{
    Owners o;
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::housing, &o.rival);
    tile.refresh_visuals(50, 24);
    // The name changes in the Company alone. The tooltip is a text put together at the last
    // refresh, so whoever renames a company must refresh its tiles.
    o.rival.name = u"新大和"_s;
    QCOMPARE(tile.toolTip(), u"住居 (Lv1)\n所有: 大和重工業"_s);
    tile.refresh_visuals(50, 24);
    QCOMPARE(tile.toolTip(), u"住居 (Lv1)\n所有: 新大和"_s);
}

void TestMapTile::a_name_that_looks_like_markup_stays_plain_in_the_tooltip()
{
    Owners o;
    o.player.name = u"<b>x</b>"_s;
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::farm, &o.player);
    tile.refresh_visuals(50, 24);
    // Qt shows a tooltip as HTML when this function says it looks like it. The function searches
    // for a tag only up to the first line break, and the owner's name stands after it, so the name
    // needs no escaping. Moving the owner to the first line would change that.
    QVERIFY(!Qt::mightBeRichText(tile.toolTip()));
    QCOMPARE(tile.toolTip(), u"田畑 (Lv1)\n所有: <b>x</b>"_s);
}

void TestMapTile::the_empty_look_matches_the_terrain_style_sheet_pixel_for_pixel_data()
{
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<int>("size");
    // Casting the counter covers each terrain only while the enum's values run from 0 to
    // TERRAIN_COUNT - 1 without a gap.
    for (int t = 0; t < TERRAIN_COUNT; ++t) {
        for (int size : {20, 40, 50, 99, 100}) {
            QTest::addRow("%s at %d", qPrintable(terrain_key(TerrainType(t))), size)
                << TerrainType(t) << size;
        }
    }
}

void TestMapTile::the_empty_look_matches_the_terrain_style_sheet_pixel_for_pixel()
{
    QFETCH(TerrainType, terrain);
    QFETCH(int, size);
    // A real button with the style sheet serves as the model. The tile has to reach the same
    // pixels with no style sheet of its own, which the check for an empty styleSheet() pins down.
    QPushButton reference;
    reference.setStyleSheet(
        u"background-color: %1; border: 1px solid #ddd; border-radius: 2px;"_s.arg(
            terrain_info(terrain).color));
    reference.setFixedSize(size, size);

    Cell cell = cell_at(0, 0, terrain);
    MapTile tile(cell);
    // The icon size follows the tile size and is cut to a whole number: 20 gives 9, 99 gives 47.
    tile.refresh_visuals(size, int(size * 0.48));
    QCOMPARE(tile.styleSheet(), QString());
    QCOMPARE(render(tile), render(reference));
}

void TestMapTile::a_built_tile_paints_fill_border_and_level_cross()
{
    Owners o;
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::factory, &o.player, 3);
    tile.refresh_visuals(50, 8); // no icon over the pixels looked at
    const QImage image = render(tile);
    QCOMPARE(image.pixelColor(1, 10).name(), u"#2196f3"_s);   // border, 3 px centred on x = 1
    // At size 50 with a border of 3, the inner area starts at 3 and the bars cover 19 to 30, so
    // (10, 10) shows the bare fill.
    QCOMPARE(image.pixelColor(10, 10).name(), u"#b0bec5"_s);  // factory colour
    // Each bar is looked at away from the crossing: y = 8 lies outside the horizontal bar and, on
    // the next line, x = 8 outside the vertical one. At (25, 25) one bar could hide the lack of
    // the other.
    QCOMPARE(image.pixelColor(25, 8).name(), u"#000000"_s);   // vertical bar
    QCOMPARE(image.pixelColor(8, 25).name(), u"#000000"_s);   // horizontal bar
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);              // the corner is left unpainted

    // Written straight into the cell; the refresh after it picks up the new level.
    cell.level = 2;
    tile.refresh_visuals(50, 8);
    const QImage level2 = render(tile);
    QCOMPARE(level2.pixelColor(25, 8).name(), u"#000000"_s);
    // With the horizontal bar gone, the fill shows at the same pixel.
    QCOMPARE(level2.pixelColor(8, 25).name(), u"#b0bec5"_s);
}

void TestMapTile::the_pointer_over_a_built_tile_turns_its_border_pink()
{
    Owners o;
    Cell cell = cell_at(0, 0);
    MapTile tile(cell);
    cell.set_facility(FacilityKey::housing, &o.rival);
    tile.refresh_visuals(50, 24);
    // A rival's border is 2 wide and covers x = 0 and 1. Half-way down the edge, y = 25 keeps
    // clear of the corners.
    QCOMPARE(render(tile).pixelColor(1, 25).name(), u"#9c27b0"_s);
    hover(tile, true);
    QVERIFY(tile.is_hovered());
    // No refresh_visuals comes after the event, so the border is chosen when the tile is painted.
    QCOMPARE(render(tile).pixelColor(1, 25).name(), u"#e91e63"_s);
    // x = 3 lies outside the rival's border of 2, so this also proves that the border became wider
    // and did not only change colour.
    QCOMPARE(render(tile).pixelColor(3, 25).name(), u"#e91e63"_s); // 4 px wide from x = 0
    hover(tile, false);
    QCOMPARE(render(tile).pixelColor(1, 25).name(), u"#9c27b0"_s);
}

void TestMapTile::the_pointer_over_an_empty_tile_changes_nothing()
{
    Cell cell = cell_at(0, 0, TerrainType::LOWLAND);
    MapTile tile(cell);
    tile.refresh_visuals(50, 24);
    const QImage before = render(tile);
    hover(tile, true);
    // An empty tile has no owner's border to turn pink, so the images must be equal in every
    // pixel.
    QCOMPARE(render(tile), before);
}

// MapTile and QPushButton are widgets and need the application object that this main creates
// before the tests run.
QTEST_MAIN(TestMapTile)
#include "test_map_tile.moc"
