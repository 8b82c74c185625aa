/*
 * Checks how the map answers the question of where a facility may stand, through the dimming of
 * empty tiles and through the tooltip of an empty tile. Each test builds its own PageFixture,
 * arranges terrain or buildings, selects a facility through the fixture and then reads the tiles
 * through the probe. Two tests are driven by tables of rows, others compare rendered images or
 * count paint events. Setup comes before the selection or the tooltip request, because the results
 * are read straight afterwards.
 */
#include "game_screen_probe.h"
#include "page_fixture.h"
#include "ui/map/map_tile.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

// Lets the type travel through QVariant, which QTest uses to carry table columns to QFETCH.
Q_DECLARE_METATYPE(FacilityKey)
Q_DECLARE_METATYPE(TerrainType)

namespace {

// Where a water tile is put relative to the tested tile (5, 5): beside means (5, 6), which shares
// an edge, and diagonal means (6, 6), which touches at a corner.
enum class Water { none, beside, diagonal };

// Counts the paints of every map tile, to show which tiles a change repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(GameScreen& screen)
    {
        for (const auto& row : probe(screen).tiles()) {
            for (MapTile* tile : row)
                tile->installEventFilter(this);
        }
    }
    // A set, so a tile painted several times counts once. It is not emptied between steps; a test
    // that reads it twice sees the sum of both.
    QSet<const QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        // Returning false passes the event on, so the watched tile still paints as usual.
        return false;
    }
};

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Without this fill, spots the widget leaves
    // unpainted could differ between two renders of the same look.
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and must be
// used at global scope.
Q_DECLARE_METATYPE(Water)

class TestPageBuildHints : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs a test with its table by the _data suffix, so rename both together.
    void an_empty_tile_is_dimmed_where_the_selected_facility_cannot_stand_data();
    void an_empty_tile_is_dimmed_where_the_selected_facility_cannot_stand();
    void releasing_the_palette_button_brightens_the_whole_map();
    void a_dimmed_empty_tile_looks_darker_and_a_built_tile_looks_the_same();
    void a_building_cleared_from_a_dimmed_tile_shows_the_dimmed_ground();
    void switching_the_facility_repaints_only_tiles_whose_look_changes();
    void an_empty_tiles_tooltip_prices_what_may_stand_there_data();
    void an_empty_tiles_tooltip_prices_what_may_stand_there();
};

void TestPageBuildHints::an_empty_tile_is_dimmed_where_the_selected_facility_cannot_stand_data()
{
    QTest::addColumn<FacilityKey>("key");
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<Water>("water");
    QTest::addColumn<bool>("dimmed");

    QTest::newRow("forestry on plain") << FacilityKey::forestry << TerrainType::PLAIN << Water::none << true;
    QTest::newRow("forestry on mountain") << FacilityKey::forestry << TerrainType::MOUNTAIN << Water::none << false;
    QTest::newRow("wind on mountain") << FacilityKey::wind << TerrainType::MOUNTAIN << Water::none << false;
    QTest::newRow("commercial on lowland") << FacilityKey::commercial << TerrainType::LOWLAND << Water::none << true;
    QTest::newRow("aquaculture on water") << FacilityKey::aquaculture << TerrainType::WATER << Water::none << false;
    QTest::newRow("housing on water") << FacilityKey::housing << TerrainType::WATER << Water::none << true;
    // The waterworks rows separate two conditions: water must share an edge, and the ground itself
    // must suit. Plain with water at (5, 6) stays bright, the same plain with water at (6, 6)
    // dims, and a mountain dims even with water beside it.
    QTest::newRow("waterworks beside water") << FacilityKey::waterworks << TerrainType::PLAIN << Water::beside << false;
    QTest::newRow("waterworks on lowland beside water") << FacilityKey::waterworks << TerrainType::LOWLAND << Water::beside << false;
    QTest::newRow("waterworks with water only diagonally") << FacilityKey::waterworks << TerrainType::PLAIN << Water::diagonal << true;
    QTest::newRow("waterworks far from water") << FacilityKey::waterworks << TerrainType::PLAIN << Water::none << true;
    QTest::newRow("waterworks on mountain beside water") << FacilityKey::waterworks << TerrainType::MOUNTAIN << Water::beside << true;
}

void TestPageBuildHints::an_empty_tile_is_dimmed_where_the_selected_facility_cannot_stand()
{
    QFETCH(FacilityKey, key);
    QFETCH(TerrainType, terrain);
    QFETCH(Water, water);
    QFETCH(bool, dimmed);

    PageFixture f;
    f.set_terrain(5, 5, terrain);
    if (water == Water::beside)
        f.set_terrain(5, 6, TerrainType::WATER);
    else if (water == Water::diagonal)
        f.set_terrain(6, 6, TerrainType::WATER);
    // With nothing selected the tile must be bright, so that dimming found below comes from the
    // selection.
    QVERIFY(!probe(f.screen()).tiles()[5][5]->is_dimmed());

    f.select(key);
    QCOMPARE(probe(f.screen()).tiles()[5][5]->is_dimmed(), dimmed);
}

void TestPageBuildHints::releasing_the_palette_button_brightens_the_whole_map()
{
    PageFixture f;
    f.select(FacilityKey::aquaculture);
    QVERIFY(probe(f.screen()).tiles()[0][0]->is_dimmed());
    QVERIFY(probe(f.screen()).tiles()[39][39]->is_dimmed());
    // Selecting the same facility a second time releases its button, which leaves no selected key.
    f.select(FacilityKey::aquaculture);
    QVERIFY(!probe(f.screen()).selected_build_key());
    for (const auto& row : probe(f.screen()).tiles()) {
        for (MapTile* tile : row)
            QVERIFY(!tile->is_dimmed());
    }
}

void TestPageBuildHints::a_dimmed_empty_tile_looks_darker_and_a_built_tile_looks_the_same()
{
    PageFixture f;
    f.build(2, 2, FacilityKey::factory, f.player());
    MapTile* empty = probe(f.screen()).tiles()[1][1];
    MapTile* built = probe(f.screen()).tiles()[2][2];
    // Both reference images must be taken before the selection, while the empty tile is still
    // bright.
    const QImage empty_before = render(*empty);
    const QImage built_before = render(*built);

    f.select(FacilityKey::forestry);
    QVERIFY(empty->is_dimmed());
    const QImage empty_after = render(*empty);
    QVERIFY(empty_after != empty_before);
    const QPoint middle(empty_after.width() / 2, empty_after.height() / 2);
    // The inequality above would also accept a brighter tile; comparing the middle pixel fixes the
    // direction of the change.
    QVERIFY(QColor(empty_after.pixel(middle)).lightness() <
            QColor(empty_before.pixel(middle)).lightness());
    QCOMPARE(render(*built), built_before);
}

void TestPageBuildHints::a_building_cleared_from_a_dimmed_tile_shows_the_dimmed_ground()
{
    PageFixture f;
    f.select(FacilityKey::forestry);
    // Tile (3, 3) is never built on and serves as the reference for (4, 4), which must match it
    // pixel for pixel once cleared.
    const QImage dimmed_ground = render(*probe(f.screen()).tiles()[3][3]);
    f.build(4, 4, FacilityKey::housing, f.company(1));
    f.game().cell(4, 4).set_facility(std::nullopt, nullptr);
    // The facility was removed directly in the game's cell, so the screen is told to bring that
    // tile up to date.
    f.screen().refresh_tile(4, 4);
    QCOMPARE(render(*probe(f.screen()).tiles()[4][4]), dimmed_ground);
}

void TestPageBuildHints::switching_the_facility_repaints_only_tiles_whose_look_changes()
{
    PageFixture f;
    f.set_terrain(0, 0, TerrainType::MOUNTAIN);
    f.set_terrain(0, 1, TerrainType::LOWLAND);
    f.build(0, 2, FacilityKey::farm, f.player());
    f.screen().resize(1600, 900);
    f.screen().show();
    // Hidden widgets get no paint events, so the window must be exposed before paints can be
    // counted.
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
    f.select(FacilityKey::housing);
    // Delivers the paints still pending from showing the window and selecting housing, which the
    // counter would otherwise record.
    QApplication::processEvents();

    // Solar stands where housing does: nothing on the map changes.
    PaintCounter counter(f.screen());
    f.select(FacilityKey::solar);
    QApplication::processEvents();
    QVERIFY(counter.painted.isEmpty());

    // Wind leaves the lowland tile and takes the mountain tile; the farm keeps its look.
    f.select(FacilityKey::wind);
    QApplication::processEvents();
    // Mountain (0, 0) refuses housing but takes wind, so it brightens; lowland (0, 1) does the
    // reverse and dims. The set was still empty after solar, so it holds the paints of this switch
    // alone.
    const QSet<const QObject*> changed = {probe(f.screen()).tiles()[0][0], probe(f.screen()).tiles()[0][1]};
    QCOMPARE(counter.painted, changed);
}

void TestPageBuildHints::an_empty_tiles_tooltip_prices_what_may_stand_there_data()
{
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<double>("economy");
    QTest::addColumn<QStringList>("lines"); // after the ground's name and the heading
    // Resources bought at one and a half times the market price and sold at half: a house
    // loses money, a farm's food pays for its water.
    QTest::newRow("plain beside water, a normal economy")
        << TerrainType::PLAIN << 1.0
        << QStringList{u"🏠 住居 ($100,000): 月 $-1,500"_s, u"🏢 商業 ($300,000): 月 $10,750"_s,
                       u"🏭 工場 ($800,000): 月 $22,500"_s, u"🌾 田畑 ($80,000): 月 $12,500"_s,
                       u"☀️ 太陽光 ($400,000): 月 $35,000"_s, u"💨 風力 ($600,000): 月 $65,000"_s,
                       u"🚰 水道 ($500,000): 月 $44,500"_s};
    // The boom does not simply multiply the monthly result: solar's 35,000 times 1.25 would be
    // 43,750, yet 45,000 is expected, so part of the sum does not grow with the economy.
    QTest::newRow("lowland in a boom") << TerrainType::LOWLAND << 1.25
        << QStringList{u"🏠 住居 ($100,000): 月 $-1,125"_s, u"🌾 田畑 ($80,000): 月 $15,875"_s,
                       u"☀️ 太陽光 ($400,000): 月 $45,000"_s, u"🚰 水道 ($500,000): 月 $57,625"_s};
    QTest::newRow("mountain") << TerrainType::MOUNTAIN << 1.0
        << QStringList{u"🌲 植林場 ($200,000): 月 $11,500"_s, u"💨 風力 ($600,000): 月 $65,000"_s};
}

void TestPageBuildHints::an_empty_tiles_tooltip_prices_what_may_stand_there()
{
    QFETCH(TerrainType, terrain);
    QFETCH(double, economy);
    QFETCH(QStringList, lines);
    PageFixture f;
    f.set_terrain(5, 5, terrain);
    // Water lies beside the tile in every row, which is why waterworks is listed for plain and
    // lowland; the mountain row still leaves it out.
    f.set_terrain(5, 6, TerrainType::WATER);
    f.game().economy_factor = economy;
    MapTile* tile = probe(f.screen()).tiles()[5][5];
    f.screen().resize(1366, 768);
    f.screen().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));

    QHelpEvent ask(QEvent::ToolTip, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
    // Sending the event directly avoids waiting for the hover delay, and sendEvent returns after
    // the tile has handled it, so the text can be read at once.
    QApplication::sendEvent(tile, &ask);
    QStringList shown = QToolTip::text().split(u'\n');
    QCOMPARE(shown.value(0), terrain_info(terrain).name);
    // Skips the ground's name and the heading, then takes as many lines as the row expects, in
    // order.
    shown = shown.mid(2, lines.size());
    QCOMPARE(shown, lines);
    // The tooltip is shared by the whole application, so it is hidden before the next row asks for
    // its own.
    QToolTip::hideText();
}

QTEST_MAIN(TestPageBuildHints)
#include "test_page_build_hints.moc"
