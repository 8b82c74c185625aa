/*
 * Scripts the random draws in advance, runs map generation or a whole new game, and compares what
 * was asked for with what was queued. The queue must follow the order in which the game consumes
 * it: rivals' cash first, then the cells row by row. After the run the tests read the recorded
 * errors and the leftover count before they look at cells or companies.
 */
#include "game_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Pool positions: 0-49 plain, 50-69 lowland, 70-89 mountain, 90-99 water.
constexpr int PLAIN_AT = 0;
// These picks sit on the edges of their bands: 50 is the first lowland, 89 the last mountain, 90
// the first water.
constexpr int LOWLAND_AT = 50;
constexpr int MOUNTAIN_AT = 89;
constexpr int WATER_AT = 90;
}

class TestMapDraws : public QObject {
    Q_OBJECT
private slots:
    void each_cell_draws_once_from_the_pool_and_spreads_only_right_of_water();
    void a_new_game_draws_the_rivals_cash_then_the_map();
};

void TestMapDraws::each_cell_draws_once_from_the_pool_and_spreads_only_right_of_water()
{
    GameFixture f;
    ScriptedRandom& r = f.random();
    QStringList expected;
    for (int row = 0; row < Game::ROWS; ++row) {
        for (int col = 0; col < Game::COLS; ++col) {
            int pick = PLAIN_AT;
            if (row == 0 && col == 0)
                pick = WATER_AT; // water at the left edge
            else if (row == 0 && col == 3)
                pick = LOWLAND_AT;
            else if (row == 1 && col == 39)
                pick = 99; // water at the right edge: the next row starts afresh
            else if (row == 2 && col == 0)
                pick = MOUNTAIN_AT;
            r.then_integer(0, 99, pick);
            expected << u"integer(0,99)"_s;
            // Cell 1 stands right of water, so it takes a second draw, and 0.69 turns it to water.
            // That makes cell 2 draw as well; 0.7 leaves it plain, so cell 3 takes no second draw.
            if (row == 0 && col == 1) {
                r.then_real01(0.69); // spreads
                expected << u"real01"_s;
            } else if (row == 0 && col == 2) {
                r.then_real01(0.7); // does not spread
                expected << u"real01"_s;
            }
        }
    }
    r.set_strict(true);

    f.game().generate_map();

    QCOMPARE(r.errors(), QStringList());
    QCOMPARE(r.remaining(), 0);
    QCOMPARE(r.calls(), expected);
    QCOMPARE(f.game().cell(0, 0).terrain, TerrainType::WATER);
    QCOMPARE(f.game().cell(0, 1).terrain, TerrainType::WATER);
    QCOMPARE(f.game().cell(0, 2).terrain, TerrainType::PLAIN);
    QCOMPARE(f.game().cell(0, 3).terrain, TerrainType::LOWLAND);
    QCOMPARE(f.game().cell(1, 39).terrain, TerrainType::WATER);
    QCOMPARE(f.game().cell(2, 0).terrain, TerrainType::MOUNTAIN);
    for (const Cell& cell : f.game().cells()) {
        QVERIFY(!cell.has_facility());
        QVERIFY(cell.owner == nullptr);
        QCOMPARE(cell.level, 1);
    }
}

void TestMapDraws::a_new_game_draws_the_rivals_cash_then_the_map()
{
    auto scripted = std::make_unique<ScriptedRandom>(3);
    // Moving the pointer into the game leaves the object where it is, so this reference stays
    // usable while the game holds it.
    ScriptedRandom& r = *scripted;
    for (int i = 0; i < 19; ++i)
        r.then_integer(2'000'000, 8'000'000, 2'000'000 + i);
    for (int i = 0; i < Game::ROWS * Game::COLS; ++i)
        r.then_integer(0, 99, PLAIN_AT);
    r.set_strict(true);

    Game game(u"新会社"_s, 3'000'000, std::move(scripted));

    QCOMPARE(r.errors(), QStringList());
    QCOMPARE(r.remaining(), 0);
    // The player and 19 rivals. The last rival got the draw for i = 18, hence 2,000,018 below.
    QCOMPARE(game.companies.size(), size_t(20));
    QCOMPARE(game.companies[19]->cash, 2'000'018);
    QCOMPARE(game.player_company->cash, 3'000'000);
}

QTEST_GUILESS_MAIN(TestMapDraws)
#include "test_map_draws.moc"
