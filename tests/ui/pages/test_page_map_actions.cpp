/*
 * Drives clicks on the map of a real game screen and checks what each click does to the model, the
 * message boxes, the log, the clicked tile and the status line. A test sets up the tile and its
 * owner through PageFixture, queues the answers the scripted prompt is to give, clicks, then
 * compares. The order matters: the boxes open during the click, so an answer must be waiting
 * before it. Table-driven tests take their cases from a matching _data slot, where an Occupant
 * names the owner, because the company pointers exist only once a fixture has been built.
 */
#include "game_screen_probe.h"
#include "page_fixture.h"
#include "ui/map/map_tile.h"
#include "ui/widgets/floating_amount.h"
#include "ui/widgets/money_strip.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

// Needed before TerrainType can be a test data column and be read back with QFETCH. The macro
// specialises a template in the global namespace, so it cannot move into the anonymous namespace
// below.
Q_DECLARE_METATYPE(TerrainType)

namespace {

// Who stands on the clicked tile before the click.
enum class Occupant { empty, player, rival, ownerless, subsidiary };

// Turns the owner named in a data row into a company of this fixture's game. Tests also call it
// after the click to find the expected owner, so it has to return the same company each time for
// the same value.
Company* occupant_of_case(PageFixture& f, Occupant who)
{
    switch (who) {
    case Occupant::player:
        return f.player();
    case Occupant::rival:
        return f.company(1);
    case Occupant::subsidiary:
        // Not a plain lookup: this case also makes company 2 a subsidiary of the player. Calling
        // it again sets the same link again, so repeated calls do no harm.
        f.company(2)->parent_company = f.player();
        return f.company(2);
    // Both give a null owner. They differ only in whether the data row also puts a building on the
    // tile.
    case Occupant::empty:
    case Occupant::ownerless:
        break;
    }
    return nullptr;
}

// Every company's cash and the clicked cell: "nothing changed" compares two of these.
struct Picture {
    // In the order of game().companies, so an index from company_index() can be used here too.
    std::vector<Money> cash;
    std::optional<FacilityKey> facility;
    // Compared by address: a different company with equal values would still count as a change.
    const Company* owner = nullptr;
    int level = 0;
    bool operator==(const Picture&) const = default;
};

Picture picture(PageFixture& f, int x, int y)
{
    Picture p;
    for (const auto& c : f.game().companies)
        p.cash.push_back(c->cash);
    const Cell& cell = f.game().cell(x, y);
    p.facility = cell.facility_key;
    p.owner = cell.owner;
    p.level = cell.level;
    return p;
}

// Facility indexes are cast to size_t before they index FACILITY_KEYS, and -1 would become a huge
// index. Every use therefore tests for NONE before the cast.
constexpr int NONE = -1;

} // namespace

// Stands after the closed namespace, as the macro must be global, and before the first data
// function that uses Occupant as a column type.
Q_DECLARE_METATYPE(Occupant)

class TestPageMapActions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and pairs a test with its data by name: the suffix
    // _data must follow the exact test name. The test then runs once for each row.
    void a_click_shows_the_boxes_of_its_case_data();
    void a_click_shows_the_boxes_of_its_case();
    void the_questions_name_the_building_and_its_price_data();
    void the_questions_name_the_building_and_its_price();
    void an_upgrade_logs_in_green_a_takeover_in_blue_and_a_build_with_its_cost();
    void every_map_action_shows_what_it_cost_over_its_tile_data();
    void every_map_action_shows_what_it_cost_over_its_tile();
    void a_refused_placement_says_why_in_the_status_line_without_a_box_data();
    void a_refused_placement_says_why_in_the_status_line_without_a_box();
    void a_takeover_pays_the_owner_and_a_building_without_owner_pays_nobody_data();
    void a_takeover_pays_the_owner_and_a_building_without_owner_pays_nobody();
    void a_taken_over_level_three_building_goes_no_higher();
    void a_build_refreshes_only_the_clicked_tile_and_the_status_line_at_once();
    void an_answer_given_after_the_building_changed_is_refused_data();
    void an_answer_given_after_the_building_changed_is_refused();
    void a_build_after_the_players_bankruptcy_is_refused_without_a_question();
};

void TestPageMapActions::a_click_shows_the_boxes_of_its_case_data()
{
    QTest::addColumn<int>("palette"); // a facility index, or NONE
    QTest::addColumn<QPoint>("tile");
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<QPoint>("water"); // one more water tile, or (-1, -1)
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<int>("building"); // facility index on the tile, NONE when empty
    // Used only when a building stands on the tile; rows with an empty tile carry 1 and nothing
    // reads it. The same goes for level_after when no building is expected.
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("cash");
    // The reply to a yes_no box. Rows that expect no such box carry false, which is not used.
    QTest::addColumn<bool>("answer");
    // Kind and title of each box, in the order they must appear. An empty list means the click
    // must open none.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<qint64>("cash_after");
    QTest::addColumn<int>("building_after");
    QTest::addColumn<Occupant>("owner_after");
    QTest::addColumn<int>("level_after");

    const QPoint mid(5, 5);
    const QPoint no_water(-1, -1);
    const int housing = index_of(FacilityKey::housing);
    const int factory = index_of(FacilityKey::factory);
    const int forestry = index_of(FacilityKey::forestry);
    const int aquaculture = index_of(FacilityKey::aquaculture);
    const int waterworks = index_of(FacilityKey::waterworks);
    const int farm = index_of(FacilityKey::farm);
    const auto plain = TerrainType::PLAIN;
    const QStringList none;
    const QStringList upgrade = {u"yes_no アップグレード"_s};
    const QStringList takeover = {u"yes_no 敵対的買収"_s};
    const QStringList occupied = {u"warn 建設不可"_s};
    const QStringList no_cash = {u"warn 資金不足"_s};

    // Build mode.
    QTest::newRow("a build on an empty plain tile")
        << housing << mid << plain << no_water << Occupant::empty << NONE << 1 << 2'000'000LL
        << false << none << 1'900'000LL << housing << Occupant::player << 1;
    // The cost of housing is 100,000, so the cash check has to accept equality: 100,000 - 100,000
    // = 0.
    QTest::newRow("a build with cash exactly the cost leaves 0")
        << housing << mid << plain << no_water << Occupant::empty << NONE << 1 << 100'000LL
        << false << none << 0LL << housing << Occupant::player << 1;
    // The palette holds a factory but housing stands on the tile. The question is about the
    // building that is there, so the Yes row below pays 200,000 for housing level 2 and not a
    // factory's price.
    QTest::newRow("build mode on the player's building offers its upgrade, No")
        << factory << mid << plain << no_water << Occupant::player << housing << 1
        << 2'000'000LL << false << upgrade << 2'000'000LL << housing << Occupant::player << 1;
    QTest::newRow("build mode on the player's building offers its upgrade, Yes")
        << factory << mid << plain << no_water << Occupant::player << housing << 1
        << 2'000'000LL << true << upgrade << 1'800'000LL << housing << Occupant::player << 2;
    // With a palette choice, a click on a building that is not the player's own is a failed build
    // and gets a warning. The takeover question comes only without a palette choice, as the rows
    // further down show.
    QTest::newRow("build mode on a rival's building")
        << housing << mid << plain << no_water << Occupant::rival << farm << 1
        << 2'000'000LL << false << occupied << 2'000'000LL << farm << Occupant::rival << 1;
    QTest::newRow("build mode on a building without owner")
        << housing << mid << plain << no_water << Occupant::ownerless << housing << 2
        << 2'000'000LL << false << occupied << 2'000'000LL << housing << Occupant::ownerless << 2;
    QTest::newRow("build mode on a subsidiary's building")
        << housing << mid << plain << no_water << Occupant::subsidiary << housing << 1
        << 2'000'000LL << false << occupied << 2'000'000LL << housing << Occupant::subsidiary
        << 1;
    // Forestry costs 200,000, so the cash is one short, and plain is also the wrong terrain for
    // it. Only the cash box may appear, which fixes the order of the two checks.
    QTest::newRow("too little cash is told before the terrain is looked at")
        << forestry << mid << plain << no_water << Occupant::empty << NONE << 1 << 199'999LL
        << false << no_cash << 199'999LL << NONE << Occupant::empty << 1;
    // The same tile with enough cash: now the terrain refuses the build, and that refusal opens no
    // box and takes no money.
    QTest::newRow("forestry on plain: nothing, no box")
        << forestry << mid << plain << no_water << Occupant::empty << NONE << 1 << 2'000'000LL
        << false << none << 2'000'000LL << NONE << Occupant::empty << 1;
    QTest::newRow("forestry on a mountain")
        << forestry << mid << TerrainType::MOUNTAIN << no_water << Occupant::empty << NONE << 1
        << 2'000'000LL << false << none << 1'800'000LL << forestry << Occupant::player << 1;
    QTest::newRow("aquaculture on water")
        << aquaculture << mid << TerrainType::WATER << no_water << Occupant::empty << NONE << 1
        << 2'000'000LL << false << none << 1'750'000LL << aquaculture << Occupant::player << 1;
    // (4, 4) touches (5, 5) only at a corner. Waterworks need water above, below, left or right,
    // so this is refused.
    QTest::newRow("waterworks with water only diagonally: nothing, no box")
        << waterworks << mid << plain << QPoint(4, 4) << Occupant::empty << NONE << 1
        << 2'000'000LL << false << none << 2'000'000LL << NONE << Occupant::empty << 1;
    // (5, 6) shares an edge with (5, 5), so the build goes through and costs 500,000.
    QTest::newRow("waterworks with water beside it")
        << waterworks << mid << plain << QPoint(5, 6) << Occupant::empty << NONE << 1
        << 2'000'000LL << false << none << 1'500'000LL << waterworks << Occupant::player << 1;
    // At (0, 0) two of the four neighbours lie outside the map, so the search for water must cope
    // with the edge as well as ignore the diagonal (1, 1).
    QTest::newRow("waterworks in the corner, water only diagonally")
        << waterworks << QPoint(0, 0) << plain << QPoint(1, 1) << Occupant::empty << NONE << 1
        << 2'000'000LL << false << none << 2'000'000LL << NONE << Occupant::empty << 1;

    // No palette choice.
    QTest::newRow("an empty tile without palette: nothing")
        << NONE << mid << plain << no_water << Occupant::empty << NONE << 1 << 2'000'000LL
        << false << none << 2'000'000LL << NONE << Occupant::empty << 1;
    QTest::newRow("an upgrade answered No")
        << NONE << mid << plain << no_water << Occupant::player << housing << 1 << 2'000'000LL
        << false << upgrade << 2'000'000LL << housing << Occupant::player << 1;
    // An upgrade costs the base cost times the new level: 100,000 * 3 = 300,000 for level 3, which
    // is all the cash there is.
    QTest::newRow("an upgrade with cash exactly the price leaves 0")
        << NONE << mid << plain << no_water << Occupant::player << housing << 2 << 300'000LL
        << true << upgrade << 0LL << housing << Occupant::player << 3;
    // Level 2 costs 200,000 and the cash is one short. The price is checked only after Yes, so two
    // boxes are expected, and neither cash nor level may move.
    QTest::newRow("an upgrade short of cash is told after Yes")
        << NONE << mid << plain << no_water << Occupant::player << housing << 1 << 199'999LL
        << true << (upgrade + no_cash) << 199'999LL << housing << Occupant::player << 1;
    // At the top level the click gives a notice instead of a question, so there is nothing to
    // answer.
    QTest::newRow("a level 3 building goes no higher")
        << NONE << mid << plain << no_water << Occupant::player << housing << 3 << 2'000'000LL
        << false << QStringList{u"inform Info"_s} << 2'000'000LL << housing << Occupant::player
        << 3;
    QTest::newRow("a takeover answered No")
        << NONE << mid << plain << no_water << Occupant::rival << factory << 2 << 9'000'000LL
        << false << takeover << 9'000'000LL << factory << Occupant::rival << 2;
    // A takeover costs base cost * level * 5: 800,000 * 2 * 5 = 8,000,000 for this factory. The
    // building keeps its level and changes only its owner.
    QTest::newRow("a takeover with cash exactly the price leaves 0")
        << NONE << mid << plain << no_water << Occupant::rival << factory << 2 << 8'000'000LL
        << true << takeover << 0LL << factory << Occupant::player << 2;
    // Level 1 housing is priced at 100,000 * 1 * 5 = 500,000, one more than the cash, so the rival
    // keeps it.
    QTest::newRow("a takeover short of cash is told after Yes")
        << NONE << mid << plain << no_water << Occupant::rival << housing << 1 << 499'999LL
        << true << (takeover + no_cash) << 499'999LL << housing << Occupant::rival << 1;
    QTest::newRow("a building without owner is taken over")
        << NONE << mid << plain << no_water << Occupant::ownerless << housing << 1
        << 2'000'000LL << true << takeover << 1'500'000LL << housing << Occupant::player << 1;
    // Owning the parent gives no discount and no free transfer: 100,000 * 3 * 5 = 1,500,000 is
    // paid, which leaves 500,000.
    QTest::newRow("a subsidiary's building is taken over")
        << NONE << mid << plain << no_water << Occupant::subsidiary << housing << 3
        << 2'000'000LL << true << takeover << 500'000LL << housing << Occupant::player << 3;
}

void TestPageMapActions::a_click_shows_the_boxes_of_its_case()
{
    QFETCH(int, palette);
    QFETCH(QPoint, tile);
    QFETCH(TerrainType, terrain);
    QFETCH(QPoint, water);
    QFETCH(Occupant, occupant);
    QFETCH(int, building);
    QFETCH(int, level);
    QFETCH(qint64, cash);
    QFETCH(bool, answer);
    QFETCH(QStringList, boxes);
    QFETCH(qint64, cash_after);
    QFETCH(int, building_after);
    QFETCH(Occupant, owner_after);
    QFETCH(int, level_after);

    PageFixture f(cash);
    f.set_terrain(tile.x(), tile.y(), terrain);
    if (water.x() >= 0)
        f.set_terrain(water.x(), water.y(), TerrainType::WATER);
    // Resolved even when the tile stays empty; the null it then gives is not used, because build()
    // is called only for a real building.
    Company* owner = occupant_of_case(f, occupant);
    if (building != NONE)
        f.build(tile.x(), tile.y(), FACILITY_KEYS[size_t(building)], owner, level);
    if (palette != NONE)
        f.select(FACILITY_KEYS[size_t(palette)]);
    // Queues one reply for each expected box, in the order of the boxes: the row's answer for a
    // question, an acknowledgement for a warning or notice.
    for (const QString& box : boxes) {
        if (box.startsWith(u"yes_no"_s))
            f.prompt().then_yes_no(answer);
        else
            f.prompt().then_message();
    }
    // Counted after the setup, so that only lines written by the click make a difference.
    const int log_before = f.log_lines();

    f.click(tile.x(), tile.y());

    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(f.prompt().errors(), QStringList());
    QCOMPARE(f.player()->cash, cash_after);
    const Cell& cell = f.game().cell(tile.x(), tile.y());
    // NONE becomes an empty optional, the value a cell without a building must hold.
    const std::optional<FacilityKey> expected_facility =
        building_after == NONE ? std::nullopt : std::optional(FACILITY_KEYS[size_t(building_after)]);
    QCOMPARE(cell.facility_key, expected_facility);
    // Owner and level are compared only where a building is expected, so the owner_after and
    // level_after of empty rows have no effect.
    if (expected_facility) {
        QCOMPARE(cell.owner, occupant_of_case(f, owner_after));
        QCOMPARE(cell.level, level_after);
        // The clicked tile shows the change at once.
        const Company* shown_owner = occupant_of_case(f, owner_after);
        QCOMPARE(probe(f.screen()).tiles()[tile.x()][tile.y()]->toolTip(),
                 u"%1 (Lv%2)\n所有: %3"_s.arg(facility(*expected_facility).name)
                     .arg(level_after)
                     .arg(shown_owner ? shown_owner->name : u"なし"_s));
    }
    // A build, and an upgrade or takeover agreed to, write one line to the log.
    const bool built = building == NONE && building_after != NONE;
    // Exactly one box, a question answered Yes, means the action went through. If a no-cash
    // warning follows the question there are two boxes, and no log line is expected.
    const bool logged = built || (boxes.size() == 1 && boxes[0].startsWith(u"yes_no"_s) && answer);
    QCOMPARE(f.log_lines(), log_before + (logged ? 1 : 0));
    // The palette keeps its choice for the next build.
    QCOMPARE(probe(f.screen()).selected_build_key().has_value(), palette != NONE);
}

void TestPageMapActions::the_questions_name_the_building_and_its_price_data()
{
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<int>("building");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The question names the level after the upgrade and the price for it: 100,000 * 2 = 200,000.
    QTest::newRow("upgrade of a housing to level 2")
        << Occupant::player << index_of(FacilityKey::housing) << 1 << u"アップグレード"_s
        << u"【住居】を Lv2 に改築しますか？\n費用: $200,000"_s;
    QTest::newRow("upgrade of a factory to level 3")
        << Occupant::player << index_of(FacilityKey::factory) << 2 << u"アップグレード"_s
        << u"【工場】を Lv3 に改築しますか？\n費用: $2,400,000"_s;
    // The takeover question names the owner, not the kind of building. The amount already contains
    // the factor five shown in brackets: 800,000 * 2 * 5.
    QTest::newRow("takeover of a rival's level 2 factory")
        << Occupant::rival << index_of(FacilityKey::factory) << 2 << u"敵対的買収"_s
        << u"【帝都建設(株)】の物件を強制買収しますか？\n費用: $8,000,000 (5倍価格)"_s;
    // The question calls a missing owner 不明, while the tile's tooltip in the test above says なし.
    // The two texts are separate and both are checked.
    QTest::newRow("takeover of a building without owner")
        << Occupant::ownerless << index_of(FacilityKey::housing) << 1 << u"敵対的買収"_s
        << u"【不明】の物件を強制買収しますか？\n費用: $500,000 (5倍価格)"_s;
}

void TestPageMapActions::the_questions_name_the_building_and_its_price()
{
    QFETCH(Occupant, occupant);
    QFETCH(int, building);
    QFETCH(int, level);
    QFETCH(QString, title);
    QFETCH(QString, text);
    PageFixture f;
    f.build(3, 4, FACILITY_KEYS[size_t(building)], occupant_of_case(f, occupant), level);
    // Answering No keeps the question the only box, so a single call can be compared by its index.
    f.prompt().then_yes_no(false);
    f.click(3, 4);
    QCOMPARE(f.prompt().calls().size(), 1);
    QCOMPARE(f.prompt().calls()[0].title, title);
    QCOMPARE(f.prompt().calls()[0].text, text);
}

void TestPageMapActions::an_upgrade_logs_in_green_a_takeover_in_blue_and_a_build_with_its_cost()
{
    PageFixture f(20'000'000);
    f.select(FacilityKey::farm);
    // Starting point for the count at the end: one build, one upgrade and one takeover must add
    // exactly three lines.
    const int lines = f.log_lines();
    f.click(1, 1);
    QCOMPARE(f.prompt().calls().size(), 0); // building still asks nothing
    QCOMPARE(f.last_log(), u"[2025年4月] 建設: 田畑 を建設しました。(費用: %1)"_s.arg(
                               format_money(facility(FacilityKey::farm).cost)));
    QCOMPARE(f.last_log_color(), QColor(u"black"_s));

    f.prompt().then_yes_no(true);
    // The farm is still chosen in the palette, as a build does not release it. The tile is now the
    // player's, so the same click asks for an upgrade.
    f.click(1, 1); // build mode on the player's own farm: its upgrade
    QCOMPARE(f.last_log(), u"[2025年4月] 改築: 田畑 を Lv2 にしました。"_s);
    QCOMPARE(f.last_log_color(), QColor(u"green"_s));

    f.select(FacilityKey::farm); // released: no palette choice
    // Put there directly by the fixture, so that the player has something to take over. The
    // takeover question needs the palette choice released first, or the click would be refused as
    // a build.
    f.build(2, 2, FacilityKey::solar, f.company(4));
    f.prompt().then_yes_no(true);
    f.click(2, 2);
    QCOMPARE(f.last_log(), u"[2025年4月] 買収: %1 の物件を乗っ取りました！"_s.arg(f.company(4)->name));
    QCOMPARE(f.last_log_color(), QColor(u"blue"_s));
    QCOMPARE(f.log_lines(), lines + 3);
}

void TestPageMapActions::every_map_action_shows_what_it_cost_over_its_tile_data()
{
    QTest::addColumn<int>("building"); // facility index already on the tile, NONE when empty
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("amount");
    const int solar = index_of(FacilityKey::solar);
    const Money cost = facility(FacilityKey::solar).cost;
    // The leading sign is the typographic minus, not the ASCII hyphen, and has to match the
    // label's text exactly.
    QTest::newRow("build") << NONE << true << u"−"_s + format_money(cost);
    QTest::newRow("upgrade to Lv2") << solar << true << u"−"_s + format_money(cost * 2);
    // The building is placed at level 1, so the price is cost * 1 * 5.
    QTest::newRow("takeover at five times") << solar << false << u"−"_s + format_money(cost * 5);
}

void TestPageMapActions::every_map_action_shows_what_it_cost_over_its_tile()
{
    QFETCH(int, building);
    QFETCH(bool, own);
    QFETCH(QString, amount);
    PageFixture f(50'000'000);
    f.screen().resize(1366, 768);
    f.screen().show();
    // The test compares positions on the screen, which mean something only once the window is
    // shown and its layout is in place.
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
    if (building != NONE) {
        // One building serves two rows: owned by the player the click upgrades it, owned by
        // company 2 the click takes it over. Both questions are answered Yes.
        f.build(4, 4, FACILITY_KEYS[size_t(building)], own ? f.player() : f.company(2));
        f.prompt().then_yes_no(true);
    } else {
        f.select(FacilityKey::solar);
    }
    f.click(4, 4);
    QCOMPARE(f.prompt().errors(), QStringList());

    // Searches all levels of children, so a second label anywhere in the screen would fail the
    // count.
    const QList<FloatingAmount*> shown = f.screen().findChildren<FloatingAmount*>();
    QCOMPARE(shown.size(), 1);
    // QPointer turns null when the label is destroyed, which is how the last line tells a deleted
    // label from a hidden one. A plain pointer would dangle there.
    QPointer<FloatingAmount> floater = shown.first();
    QCOMPARE(floater->text(), amount);
    QCOMPARE(floater->palette().color(QPalette::WindowText), QColor(u"#d32f2f"_s));
    // It rises from the tile, lets clicks through and never takes the focus.
    MapTile* tile = probe(f.screen()).tiles()[4][4];
    // The tile's rectangle in the screen's coordinates. A widget's geometry() is relative to its
    // parent, so the check below relies on the label being a direct child of the screen.
    const QRect tile_rect(tile->mapTo(&f.screen(), QPoint()), tile->size());
    QVERIFY(tile_rect.contains(floater->geometry().center()));
    QVERIFY(floater->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(floater->focusPolicy(), Qt::NoFocus);
    // Gone after its time, deleted rather than hidden.
    QTRY_VERIFY_WITH_TIMEOUT(floater.isNull(), FloatingAmount::DURATION_MS * 3);
}

void TestPageMapActions::a_refused_placement_says_why_in_the_status_line_without_a_box_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<TerrainType>("terrain");
    QTest::addColumn<QString>("reason");
    // The status line names the terrain that refused the building and the terrains that would
    // accept it.
    QTest::newRow("housing on a mountain")
        << index_of(FacilityKey::housing) << TerrainType::MOUNTAIN
        << u"住居は山地に建設できません (建設できる地形: 平地・低地)"_s;
    QTest::newRow("waterworks with no water beside")
        << index_of(FacilityKey::waterworks) << TerrainType::PLAIN
        << u"水道は上下左右のどれかが水源のマスにしか建設できません"_s;
}

void TestPageMapActions::a_refused_placement_says_why_in_the_status_line_without_a_box()
{
    QFETCH(int, palette);
    QFETCH(TerrainType, terrain);
    QFETCH(QString, reason);
    PageFixture f;
    f.set_terrain(6, 6, terrain);
    f.select(FACILITY_KEYS[size_t(palette)]);
    // Choosing from the palette already dims a tile that cannot take the building, before any
    // click.
    QVERIFY(probe(f.screen()).tiles()[6][6]->is_dimmed());
    const Money cash = f.player()->cash;
    f.click(6, 6);
    QCOMPARE(f.boxes(), QStringList());
    QCOMPARE(f.player()->cash, cash);
    QCOMPARE(probe(f.screen()).lbl_player_status()->notice(), reason);
}

void TestPageMapActions::a_takeover_pays_the_owner_and_a_building_without_owner_pays_nobody_data()
{
    QTest::addColumn<Occupant>("occupant");
    QTest::newRow("a rival") << Occupant::rival;
    QTest::newRow("a subsidiary") << Occupant::subsidiary;
    QTest::newRow("nobody") << Occupant::ownerless;
}

void TestPageMapActions::a_takeover_pays_the_owner_and_a_building_without_owner_pays_nobody()
{
    QFETCH(Occupant, occupant);
    PageFixture f(5'000'000);
    Company* owner = occupant_of_case(f, occupant);
    // Level 2 and not 1, so that a price that forgets the level would show up.
    f.build(7, 8, FacilityKey::commercial, owner, 2);
    const Picture before = picture(f, 7, 8);
    f.prompt().then_yes_no(true);
    f.click(7, 8);

    // 300,000 is the base cost of the commercial building, so the price is 3,000,000 and the
    // player's 5,000,000 must drop to 2,000,000.
    const Money price = 300'000 * 2 * 5;
    // Built from the state before the click, with only the intended changes applied. The cash of
    // every other company, the facility and the level must therefore stay as they were.
    Picture expected = before;
    // The player's company is the first in the list.
    expected.cash[0] -= price;
    // A subsidiary is paid like a rival. Without an owner the player still pays, but no company
    // receives the money.
    if (owner)
        expected.cash[size_t(f.game().company_index(owner))] += price;
    expected.owner = f.player();
    QCOMPARE(picture(f, 7, 8), expected);
    QCOMPARE(f.last_log(),
             u"[2025年4月] 買収: %1 の物件を乗っ取りました！"_s.arg(owner ? owner->name : u"不明"_s));
}

void TestPageMapActions::a_taken_over_level_three_building_goes_no_higher()
{
    PageFixture f(5'000'000);
    // Level 3 housing costs 100,000 * 3 * 5 = 1,500,000 to take over, well within the cash. The
    // tile lies on the edge of the map.
    f.build(0, 39, FacilityKey::housing, f.company(7), 3);
    // Yes belongs to the first click, the takeover. The acknowledgement belongs to the second
    // click, which finds the player's own building at the top level.
    f.prompt().then_yes_no(true).then_message();
    f.click(0, 39);
    f.click(0, 39);
    QCOMPARE(f.boxes(), (QStringList{u"yes_no 敵対的買収"_s, u"inform Info"_s}));
    QCOMPARE(f.prompt().calls()[1].text, u"これ以上アップグレードできません(Max Lv3)"_s);
    QCOMPARE(f.game().cell(0, 39).level, 3);
    QCOMPARE(f.game().cell(0, 39).owner, f.player());
}

void TestPageMapActions::a_build_refreshes_only_the_clicked_tile_and_the_status_line_at_once()
{
    PageFixture f;
    // Taken before the build, to show that the build does not value the company anew.
    const Money assets = f.player()->total_assets;
    // Changed behind the map's back: no refresh of the whole map may show it.
    f.game().cell(0, 0).set_facility(FacilityKey::farm, f.company(1));
    // Follows the hidden change to (0, 0), so neither this choice nor the click may redraw that
    // tile's text.
    f.select(FacilityKey::commercial);
    f.click(9, 9);

    QCOMPARE(probe(f.screen()).tiles()[9][9]->text(), facility(FacilityKey::commercial).icon);
    QCOMPARE(probe(f.screen()).tiles()[9][9]->toolTip(), u"商業 (Lv1)\n所有: テスト社"_s);
    // The model holds a farm here by now; the tile still shows nothing because it was not
    // refreshed.
    QCOMPARE(probe(f.screen()).tiles()[0][0]->text(), QString());
    // Cash shows at once; total assets wait for the next monthly valuation.
    QCOMPARE(f.player()->total_assets, assets);
    // 2,000,000 less the 300,000 for the building gives 1,700,000 in cash, while the total assets
    // still read 2,000,000.
    QCOMPARE(probe(f.screen()).lbl_player_status()->text(),
             u"【テスト社】 資金: $1,700,000 | 総資産: $2,000,000 | 今月収益: $0"_s);
}

namespace {
// What happened while the question stood open.
enum class Meanwhile {
    month_selling_the_building, // a month in the red: the building is sold by force
    owner_bankrupt,
    player_bankrupt,
    // The building and its owner stay the same, but the level and therefore the takeover price no
    // longer match the question.
    rival_upgraded_it,
};
}
Q_DECLARE_METATYPE(Meanwhile)

void TestPageMapActions::an_answer_given_after_the_building_changed_is_refused_data()
{
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QStringList>("boxes");
    const QString question_upgrade = u"yes_no アップグレード"_s;
    const QString question_takeover = u"yes_no 敵対的買収"_s;
    QTest::newRow("upgrade of a building sold by force in a month")
        << Occupant::player << Meanwhile::month_selling_the_building
        << QStringList{question_upgrade, u"warn 操作不可"_s};
    QTest::newRow("upgrade after the player's bankruptcy")
        << Occupant::player << Meanwhile::player_bankrupt
        << QStringList{question_upgrade, u"warn 操作不可"_s};
    QTest::newRow("takeover of a building whose owner went bankrupt")
        << Occupant::rival << Meanwhile::owner_bankrupt
        << QStringList{question_takeover, u"warn 操作不可"_s};
    // The question was asked for level 1 at 500,000. At level 2 the price would be 1,000,000, so
    // the Yes was given to an outdated offer and must not count.
    QTest::newRow("takeover of a building its owner upgraded")
        << Occupant::rival << Meanwhile::rival_upgraded_it
        << QStringList{question_takeover, u"warn 操作不可"_s};
    QTest::newRow("takeover after the player's bankruptcy")
        << Occupant::rival << Meanwhile::player_bankrupt
        << QStringList{question_takeover, u"warn 操作不可"_s};
}

void TestPageMapActions::an_answer_given_after_the_building_changed_is_refused()
{
    QFETCH(Occupant, occupant);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QStringList, boxes);
    PageFixture f(20'000'000);
    Company* owner = occupant_of_case(f, occupant);
    f.build(6, 6, FacilityKey::housing, owner, 1);

    Picture after_meanwhile;
    // The callback runs while the question is open, before its Yes is returned to the screen. It
    // captures by reference, so the test's locals must outlive the click.
    f.prompt().then_yes_no(true, [&] {
        Game& game = f.game();
        switch (meanwhile) {
        case Meanwhile::month_selling_the_building:
            // The month is processed with a deep debt, which forces the sale of the player's
            // building.
            f.player()->cash = -10'000'000;
            f.screen().process_month();
            break;
        case Meanwhile::owner_bankrupt:
            // Needs a real owner, so this event may only be paired with a row whose occupant is a
            // company.
            game.bankrupt_company(*owner);
            break;
        case Meanwhile::player_bankrupt:
            game.bankrupt_company(*f.player());
            break;
        case Meanwhile::rival_upgraded_it:
            game.cell(6, 6).level = 2;
            break;
        }
        // Taken after the event but before the answer is acted on. It includes whatever the event
        // itself changed, so a later difference can come only from the answer.
        after_meanwhile = picture(f, 6, 6);
    });
    f.prompt().then_message();
    // Read before the click, so it describes the building that is about to be sold.
    const QString shown = probe(f.screen()).tiles()[6][6]->toolTip();
    f.click(6, 6);

    QCOMPARE(f.boxes(), boxes);
    // Index 0 is the question and index 1 the refusal. The player's own bankruptcy has its own
    // wording; the other events share the general one.
    QCOMPARE(f.prompt().calls()[1].text,
             meanwhile == Meanwhile::player_bankrupt
                 ? u"自社が倒産しているため、この操作は行えません。"_s
                 : u"状況が変わったため、この操作は行えません。"_s);
    // Nobody paid, nothing changed by the answer.
    QCOMPARE(picture(f, 6, 6), after_meanwhile);
    // The forced sale happens in a month run by the screen, so the tile must have been redrawn and
    // can no longer show the old building.
    if (meanwhile == Meanwhile::month_selling_the_building)
        QVERIFY(probe(f.screen()).tiles()[6][6]->toolTip() != shown);
}

void TestPageMapActions::a_build_after_the_players_bankruptcy_is_refused_without_a_question()
{
    PageFixture f;
    f.game().bankrupt_company(*f.player());
    // Drops the calls recorded so far, so that the list below starts with the click.
    f.prompt().clear_calls();
    f.select(FacilityKey::housing);
    f.click(2, 3);
    QCOMPARE(f.boxes(), QStringList{u"warn 操作不可"_s});
    QVERIFY(!f.game().cell(2, 3).has_facility());
}

// The class with Q_OBJECT is defined in a .cpp file, so its .moc must be included after it.
// Without that the program does not link.
QTEST_MAIN(TestPageMapActions)
#include "test_page_map_actions.moc"
