/*
 * Plays single turns of Game::ai_logic against a scripted random source and checks the draws, the
 * map and the cash that result. A test puts a rival in a known state, queues the answers to the
 * draws it expects, runs the turn and compares. The queue is itself part of the expected result,
 * since a draw too many or too few fails the test as well. The turn goes in stages: a cash floor,
 * an upgrade, a build against a shortage, and otherwise a random build. The last test reaches the
 * same turn through process_month.
 */
#include "game_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The call log records a draw as text with its bounds, and the expected lists must match it letter
// for letter. ROW and COL have the same text because rows and columns both run from 0 to 39, so
// only their place in a list tells them apart.
const QString REAL01 = u"real01"_s;
const QString ROW = u"integer(0,39)"_s;
const QString COL = u"integer(0,39)"_s;

// A rival alone with the player, its random strict: every draw must be scripted.
struct Turn {
    GameFixture f;
    // Bound to the company that the fixture creates, so f must stay declared above it: members are
    // initialised in order of declaration, and add_rival needs a finished fixture.
    Company& rival;

    explicit Turn(Money cash) : rival(f.add_rival(cash)) { f.random().set_strict(true); }

    void run() { f.game().ai_logic(rival); }
    // Errors show where the turn departed from the script, and a remaining count above 0 shows
    // scripted draws it did not make. A failing QCOMPARE returns from this helper alone, so the
    // calling test still runs its own checks afterwards.
    void verify_script_used_up()
    {
        QCOMPARE(f.random().errors(), QStringList());
        QCOMPARE(f.random().remaining(), 0);
    }
    // A net of -1 is enough to count as a shortage. The turn takes the net as it stands here, so
    // no consumers have to be built to cause one.
    void short_of(Resource r) { rival.res(r).net = -1; }
};
}

// Qt Test runs the private slots in order of declaration and feeds a test from the slot of the
// same name with _data added. Each test function builds its own fixture, so none depends on what
// another left behind.
class TestRivalAi : public QObject {
    Q_OBJECT
private slots:
    void a_rival_acts_from_200000_in_cash_data();
    void a_rival_acts_from_200000_in_cash();
    void an_upgrade_picks_from_the_rivals_cells_below_level_3_in_map_order();
    void upgrades_cost_the_next_level_at_a_fifth_off_data();
    void upgrades_cost_the_next_level_at_a_fifth_off();
    void an_upgrade_priced_at_exactly_the_cash_is_not_made_and_the_turn_goes_on();
    void without_anything_to_upgrade_the_turn_goes_on_to_building();
    void the_first_shortage_sets_what_is_built_data();
    void the_first_shortage_sets_what_is_built();
    void a_water_shortage_builds_waterworks_only_next_to_water();
    void a_food_shortage_that_draws_aquaculture_looks_only_at_water_tiles();
    void a_need_it_cannot_afford_ends_the_turn_before_any_tile_draw();
    void a_specialty_need_is_built_a_fifth_cheaper();
    void tiles_with_a_building_are_never_built_on_even_without_owner();
    void random_builds_choose_among_the_terrains_candidates_data();
    void random_builds_choose_among_the_terrains_candidates();
    void a_specialty_among_the_candidates_is_favoured_with_one_more_draw();
    void a_specialty_missing_from_the_candidates_draws_nothing_more();
    void a_random_build_tests_the_cash_at_each_try();
    void a_subsidiary_of_the_player_takes_its_turn_like_a_rival();
};

void TestRivalAi::a_rival_acts_from_200000_in_cash_data()
{
    // The rows must stream exactly the column's type, hence the LL on their literals: a plain int
    // would fail Qt Test's type check when the table is filled.
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<bool>("acts");
    QTest::newRow("exactly 200,000 acts") << 200'000LL << true;
    QTest::newRow("199,999 draws nothing") << 199'999LL << false;
    QTest::newRow("in debt draws nothing") << -1LL << false;
}

void TestRivalAi::a_rival_acts_from_200000_in_cash()
{
    QFETCH(qint64, cash);
    QFETCH(bool, acts);
    Turn t(cash);
    if (acts) {
        // After 0.3 the turn builds: row 1, column 2, then index 0 of the six candidates for a
        // plain tile. That is housing at 100,000, which halves the cash. The cases below the floor
        // queue nothing, so a single draw would already be an error.
        t.f.random().then_real01(0.3).then_integer(0, 39, 1).then_integer(0, 39, 2).then_integer(
            0, 5, 0);
    }
    t.run();
    t.verify_script_used_up();
    if (acts) {
        QCOMPARE(t.f.random().calls(), (QStringList{REAL01, ROW, COL, u"integer(0,5)"_s}));
        QCOMPARE(t.f.game().cell(1, 2).owner, &t.rival);
        QCOMPARE(t.rival.cash, 100'000);
    } else {
        QCOMPARE(t.f.random().calls(), QStringList());
        QCOMPARE(t.rival.cash, cash);
    }
}

void TestRivalAi::an_upgrade_picks_from_the_rivals_cells_below_level_3_in_map_order()
{
    Turn t(10'000'000);
    // Added after t.rival was bound, so the test relies on add_rival leaving earlier companies
    // where they are.
    Company& other = t.f.add_rival(0);
    t.f.build(0, 0, FacilityKey::housing, &t.rival, 3); // top level: not listed
    t.f.build(0, 9, FacilityKey::farm, &other, 1);      // someone else's
    // Built in another order than the map's: (4,1) comes first here but second when the map is
    // read row by row. A list in order of building would have the solar plant at index 1, and the
    // level check on (4,1) would fail.
    t.f.build(4, 1, FacilityKey::housing, &t.rival, 2);
    t.f.build(2, 7, FacilityKey::solar, &t.rival, 1);
    t.f.build(9, 9, FacilityKey::wind, &t.rival, 1);
    // The list is (2,7), (4,1), (9,9): index 1 is the housing.
    t.f.random().then_real01(0.29).then_integer(0, 2, 1);
    // Attached after the setup, so that the count covers the turn alone.
    QSignalSpy changed(&t.f.game(), &Game::cell_changed);

    t.run();

    t.verify_script_used_up();
    QCOMPARE(t.f.game().cell(4, 1).level, 3);
    QCOMPARE(t.rival.cash, 10'000'000 - 240'000);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant>{4, 1}));
}

// The price is the facility's cost times the level to be reached, less a fifth. Housing at 100,000
// going to level 3 gives 300,000 and so 240,000; a factory at 800,000 gives 2,400,000 and so
// 1,920,000.
void TestRivalAi::upgrades_cost_the_next_level_at_a_fifth_off_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("price");
    QTest::newRow("housing from level 1") << u"housing"_s << 1 << 160'000LL;
    QTest::newRow("housing from level 2") << u"housing"_s << 2 << 240'000LL;
    QTest::newRow("factory from level 2") << u"factory"_s << 2 << 1'920'000LL;
    // Two times 80,000 less a fifth is 128,000. The specialty's own fifth is not taken off on top,
    // which would make it 102,400.
    QTest::newRow("a specialty upgrades at the same price") << u"farm"_s << 1 << 128'000LL;
}

void TestRivalAi::upgrades_cost_the_next_level_at_a_fifth_off()
{
    QFETCH(QString, key);
    QFETCH(int, level);
    QFETCH(qint64, price);
    // One dollar more than the price: enough, since the test is strict.
    Turn t(std::max<Money>(price + 1, 200'000));
    t.rival.specialty = FacilityKey::farm;
    // The key is dereferenced without a test, so the table may hold known facility keys only.
    t.f.build(6, 6, *facility_from_key(key), &t.rival, level);
    t.f.random().then_real01(0.0).then_integer(0, 0, 0);
    const Money before = t.rival.cash;

    t.run();

    t.verify_script_used_up();
    QCOMPARE(t.f.game().cell(6, 6).level, level + 1);
    QCOMPARE(before - t.rival.cash, price);
}

// An upgrade needs cash strictly above its price. When that fails, the turn does not end but draws
// a tile and a candidate as if there had been no upgrade: a farm at 80,000 leaves 160,000.
void TestRivalAi::an_upgrade_priced_at_exactly_the_cash_is_not_made_and_the_turn_goes_on()
{
    Turn t(240'000);
    t.f.build(6, 6, FacilityKey::housing, &t.rival, 2);
    t.f.random()
        .then_real01(0.1)
        .then_integer(0, 0, 0) // the housing, 240,000: not strictly less than the cash
        .then_integer(0, 39, 0)
        .then_integer(0, 39, 0)
        .then_integer(0, 5, 3); // a farm instead
    t.run();
    t.verify_script_used_up();
    QCOMPARE(t.f.game().cell(6, 6).level, 2);
    QCOMPARE(t.f.game().cell(0, 0).facility_key, FacilityKey::farm);
    QCOMPARE(t.rival.cash, 160'000);
}

// Housing at level 3 leaves the upgrade list empty, so no index is drawn even though 0.0 chose an
// upgrade. The waterworks cost 500,000, exactly the cash: unlike an upgrade, a building may take
// the last of it.
void TestRivalAi::without_anything_to_upgrade_the_turn_goes_on_to_building()
{
    Turn t(500'000);
    t.f.build(6, 6, FacilityKey::housing, &t.rival, 3);
    t.short_of(Resource::water);
    t.f.set_terrain(10, 11, TerrainType::WATER);
    t.f.random().then_real01(0.0).then_integer(0, 39, 10).then_integer(0, 39, 10);
    t.run();
    t.verify_script_used_up();
    QCOMPARE(t.f.game().cell(10, 10).facility_key, FacilityKey::waterworks);
    QCOMPARE(t.rival.cash, 0);
}

void TestRivalAi::the_first_shortage_sets_what_is_built_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("water");
    QTest::addColumn<bool>("food");
    QTest::addColumn<double>("need_draw"); // -1: no draw expected
    QTest::addColumn<QString>("built");

    // Power is looked at before water and water before food, so with all three short the extra
    // draw decides between solar and wind. At 0.59 it is still solar; the next row shows that 0.6
    // itself already belongs to wind.
    QTest::newRow("short of all three builds for power") << true << true << true << 0.59 << u"solar"_s;
    QTest::newRow("power from 0.6 on is wind") << true << false << false << 0.6 << u"wind"_s;
    QTest::newRow("water without a draw") << false << true << true << -1.0 << u"waterworks"_s;
    QTest::newRow("food below 0.6 is a farm") << false << false << true << 0.2 << u"farm"_s;
}

void TestRivalAi::the_first_shortage_sets_what_is_built()
{
    QFETCH(bool, power);
    QFETCH(bool, water);
    QFETCH(bool, food);
    QFETCH(double, need_draw);
    QFETCH(QString, built);

    Turn t(1'000'000);
    if (power)
        t.short_of(Resource::power);
    if (water)
        t.short_of(Resource::water);
    if (food)
        t.short_of(Resource::food);
    // Water beside (20,20) is set up for all rows, though only the waterworks need it, so that the
    // first tile drawn fits whatever is built.
    t.f.set_terrain(20, 21, TerrainType::WATER);
    t.f.random().then_real01(0.5);
    // This draw lies between the opening one and the tile. For water it must be left out, since
    // waterworks are the one answer and an unused entry would shift the whole script.
    if (need_draw >= 0)
        t.f.random().then_real01(need_draw);
    t.f.random().then_integer(0, 39, 20).then_integer(0, 39, 20);

    t.run();

    t.verify_script_used_up();
    const FacilityKey key = *facility_from_key(built);
    QCOMPARE(t.f.game().cell(20, 20).facility_key, key);
    QCOMPARE(t.f.game().cell(20, 20).owner, &t.rival);
    QCOMPARE(t.f.game().cell(20, 20).level, 1);
    QCOMPARE(t.rival.cash, 1'000'000 - facility(key).cost);
}

void TestRivalAi::a_water_shortage_builds_waterworks_only_next_to_water()
{
    Turn t(600'000);
    t.short_of(Resource::water);
    t.f.set_terrain(5, 5, TerrainType::WATER);
    t.f.set_terrain(6, 6, TerrainType::MOUNTAIN);
    t.f.set_terrain(7, 5, TerrainType::WATER);
    // Each failed try costs a fresh row and column, and the search goes on with the next pair.
    // Water must touch the tile by a side: (4,4) meets (5,5) only at a corner, while (6,5) lies
    // between (5,5) and (7,5).
    t.f.random()
        .then_real01(0.9)
        .then_integer(0, 39, 6) // (6,6): mountain
        .then_integer(0, 39, 6)
        .then_integer(0, 39, 4) // (4,4): only diagonal to water
        .then_integer(0, 39, 4)
        .then_integer(0, 39, 5) // (5,5): the water itself
        .then_integer(0, 39, 5)
        .then_integer(0, 39, 6) // (6,5): water above and below
        .then_integer(0, 39, 5);
    t.run();
    t.verify_script_used_up();
    QVERIFY(!t.f.game().cell(4, 4).has_facility());
    QCOMPARE(t.f.game().cell(6, 5).facility_key, FacilityKey::waterworks);
    QCOMPARE(t.rival.cash, 100'000);
}

void TestRivalAi::a_food_shortage_that_draws_aquaculture_looks_only_at_water_tiles()
{
    Turn t(1'000'000);
    t.short_of(Resource::food);
    t.f.set_terrain(39, 39, TerrainType::WATER);
    t.f.random().then_real01(0.9).then_real01(0.6);
    // Ten is the number of tries for a needed building, double that of a random build. A longer
    // search or a fall-back would ask for a draw beyond the script and show up in the errors.
    for (int i = 0; i < 10; ++i)
        t.f.random().then_integer(0, 39, i).then_integer(0, 39, i);
    t.run();
    // Ten plain tiles missed: no building and no fall-back to a random build.
    t.verify_script_used_up();
    QCOMPARE(t.rival.cash, 1'000'000);
    for (const Cell& cell : t.f.game().cells())
        QVERIFY(!cell.has_facility());
}

// The price is compared once, before the search for a tile. One dollar short of the solar plant
// therefore leaves two real draws in the log and no row or column, and no cheaper building is
// tried.
void TestRivalAi::a_need_it_cannot_afford_ends_the_turn_before_any_tile_draw()
{
    Turn t(399'999);
    t.short_of(Resource::power);
    t.f.random().then_real01(0.9).then_real01(0.1); // solar costs 400,000
    t.run();
    t.verify_script_used_up();
    QCOMPARE(t.f.random().calls(), (QStringList{REAL01, REAL01}));
    QCOMPARE(t.rival.cash, 399'999);
}

// 500,000 less a fifth is 400,000, exactly the cash. The affordability test must use the reduced
// price too, or nothing would be built.
void TestRivalAi::a_specialty_need_is_built_a_fifth_cheaper()
{
    Turn t(400'000);
    t.rival.specialty = FacilityKey::waterworks;
    t.short_of(Resource::water);
    t.f.set_terrain(0, 1, TerrainType::WATER);
    t.f.random().then_real01(0.9).then_integer(0, 39, 0).then_integer(0, 39, 0);
    t.run();
    t.verify_script_used_up();
    QCOMPARE(t.f.game().cell(0, 0).facility_key, FacilityKey::waterworks);
    QCOMPARE(t.rival.cash, 0);
}

// Whether a tile is taken depends on its facility and not on its owner: (3,3) has a factory but a
// null owner. Such a tile is turned down before a candidate is drawn, which is why the script has
// no integer(0,5) between the pairs.
void TestRivalAi::tiles_with_a_building_are_never_built_on_even_without_owner()
{
    Turn t(1'000'000);
    t.f.build(3, 3, FacilityKey::factory, nullptr, 2);
    t.f.build(4, 4, FacilityKey::farm, &t.f.player(), 1);
    t.f.random()
        .then_real01(0.9)
        .then_integer(0, 39, 3)
        .then_integer(0, 39, 3)
        .then_integer(0, 39, 4)
        .then_integer(0, 39, 4)
        .then_integer(0, 39, 3)
        .then_integer(0, 39, 3)
        .then_integer(0, 39, 4)
        .then_integer(0, 39, 4)
        .then_integer(0, 39, 3)
        .then_integer(0, 39, 3);
    t.run();
    // Five tries, all on buildings: nothing chosen, nothing built.
    t.verify_script_used_up();
    QVERIFY(t.f.game().cell(3, 3).owner == nullptr);
    QCOMPARE(t.f.game().cell(3, 3).level, 2);
    QCOMPARE(t.f.game().cell(4, 4).owner, &t.f.player());
    QCOMPARE(t.rival.cash, 1'000'000);
}

void TestRivalAi::random_builds_choose_among_the_terrains_candidates_data()
{
    QTest::addColumn<int>("terrain");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("built");

    // Waterworks is never among the candidates.
    QTest::newRow("plain: six, the last is wind") << int(TerrainType::PLAIN) << 5 << u"wind"_s;
    QTest::newRow("plain: the first is housing") << int(TerrainType::PLAIN) << 0 << u"housing"_s;
    QTest::newRow("lowland: three, the last is solar") << int(TerrainType::LOWLAND) << 2 << u"solar"_s;
    QTest::newRow("mountain: forestry then wind") << int(TerrainType::MOUNTAIN) << 0 << u"forestry"_s;
    QTest::newRow("water: aquaculture only") << int(TerrainType::WATER) << 0 << u"aquaculture"_s;
}

void TestRivalAi::random_builds_choose_among_the_terrains_candidates()
{
    QFETCH(int, terrain);
    QFETCH(int, pick);
    QFETCH(QString, built);
    // Indexed by the value of TerrainType, so the enum must keep the order plain, lowland,
    // mountain, water. The count less one is the upper bound of the draw: on water it is
    // integer(0,0), drawn although there is one candidate.
    const int counts[] = {6, 3, 2, 1};

    Turn t(1'000'000);
    t.f.set_terrain(8, 9, TerrainType(terrain));
    t.f.set_terrain(8, 10, TerrainType::WATER); // a water neighbour changes nothing
    t.f.random().then_real01(0.9).then_integer(0, 39, 8).then_integer(0, 39, 9).then_integer(
        0, counts[terrain] - 1, pick);
    t.run();
    t.verify_script_used_up();
    const FacilityKey key = *facility_from_key(built);
    QCOMPARE(t.f.game().cell(8, 9).facility_key, key);
    QCOMPARE(t.rival.cash, 1'000'000 - facility(key).cost);
}

void TestRivalAi::a_specialty_among_the_candidates_is_favoured_with_one_more_draw()
{
    {
        Turn t(1'000'000);
        t.rival.specialty = FacilityKey::farm;
        // Below 0.7 the specialty is taken at once, without drawing an index. The farm then costs
        // 80,000 less a fifth, 64,000.
        t.f.random().then_real01(0.9).then_integer(0, 39, 1).then_integer(0, 39, 1).then_real01(0.69);
        t.run();
        t.verify_script_used_up();
        QCOMPARE(t.f.game().cell(1, 1).facility_key, FacilityKey::farm);
        QCOMPARE(t.rival.cash, 1'000'000 - 64'000);
    }
    {
        // From 0.7 on the choice is open again and may still fall on the specialty.
        Turn t(1'000'000);
        t.rival.specialty = FacilityKey::farm;
        // At 0.7 exactly the index is drawn from all six candidates. Index 2 is the factory, which
        // is not the specialty and so costs its full 800,000.
        t.f.random()
            .then_real01(0.9)
            .then_integer(0, 39, 1)
            .then_integer(0, 39, 1)
            .then_real01(0.7)
            .then_integer(0, 5, 2);
        t.run();
        t.verify_script_used_up();
        QCOMPARE(t.f.game().cell(1, 1).facility_key, FacilityKey::factory);
        QCOMPARE(t.rival.cash, 200'000);
    }
}

// Forestry does not grow among the candidates of a plain tile, so the extra real draw is skipped
// altogether. Drawing it anyway would shift each later answer of the script by one.
void TestRivalAi::a_specialty_missing_from_the_candidates_draws_nothing_more()
{
    Turn t(1'000'000);
    t.rival.specialty = FacilityKey::forestry;
    t.f.random().then_real01(0.9).then_integer(0, 39, 1).then_integer(0, 39, 1).then_integer(0, 5, 4);
    t.run();
    t.verify_script_used_up();
    QCOMPARE(t.f.random().calls(), (QStringList{REAL01, ROW, COL, u"integer(0,5)"_s}));
    QCOMPARE(t.f.game().cell(1, 1).facility_key, FacilityKey::solar);
    QCOMPARE(t.rival.cash, 600'000);
}

// Unlike a needed building, a random one that is too dear costs only the try: the 800,000 factory
// is dropped, and a new tile and a new candidate are drawn. Housing then brings 250,000 down to
// 150,000.
void TestRivalAi::a_random_build_tests_the_cash_at_each_try()
{
    Turn t(250'000);
    t.f.random()
        .then_real01(0.9)
        .then_integer(0, 39, 1)
        .then_integer(0, 39, 1)
        .then_integer(0, 5, 2) // a factory: too dear, the try fails
        .then_integer(0, 39, 2)
        .then_integer(0, 39, 2)
        .then_integer(0, 5, 0); // housing
    t.run();
    t.verify_script_used_up();
    QVERIFY(!t.f.game().cell(1, 1).has_facility());
    QCOMPARE(t.f.game().cell(2, 2).facility_key, FacilityKey::housing);
    QCOMPARE(t.rival.cash, 150'000);
}

void TestRivalAi::a_subsidiary_of_the_player_takes_its_turn_like_a_rival()
{
    GameFixture f(1'000'000);
    Company& child = f.add_rival(1'000'000);
    child.parent_company = &f.player();
    // A holding is recorded twice, with the company owned and in the owner's portfolio. Set by
    // hand, both sides must be given the same number.
    child.owned_shares.set(&f.player(), 600);
    f.player().portfolio.set(&child, 600);
    f.build(7, 7, FacilityKey::solar, &child);
    f.script_calm_economy();
    f.random().then_real01(0.1).then_integer(0, 0, 0);
    f.random().set_strict(true);

    // Going through the month instead of calling ai_logic also covers the choice of which
    // companies get a turn.
    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(f.random().remaining(), 0);
    QCOMPARE(f.game().cell(7, 7).level, 2);
    // The month itself leaves the child 35,000 better off. The upgrade of its solar plant to level
    // 2 costs twice 400,000 less a fifth, 640,000.
    QCOMPARE(child.cash, 1'035'000 - 640'000);
}

QTEST_GUILESS_MAIN(TestRivalAi)
#include "test_rival_ai.moc"
