/*
 * Checks that a building census kept up to date from touched cells equals one counted afresh. A
 * small fixture map is counted once, changed and updated, then compared slot by slot with a new
 * census over the same cells. One table of changes touches single cells; the other alters the
 * company list or the map as a whole. The last test plays a long game with random changes between
 * months and compares each company's booked building assets with a sum taken from the map.
 */
#include "model/facility_census.h"
#include "model/game.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
constexpr int CELLS = 25;

// Three companies on a 5 × 5 map: the first owns cells 0, 5 and 10, the second 2, 12 and
// 20, the third 7. A census is counted over it before each change.
struct CensusFixture {
    // Declared first so that it is destroyed last, after the companies that were built with it.
    Random random{1};
    std::vector<std::unique_ptr<Company>> companies;
    // Kept out of the companies list, so a cell it owns has an owner without a slot.
    std::unique_ptr<Company> outsider;
    // A member initializer cannot use plain parentheses, so the sized vector is built by name.
    std::vector<Cell> cells = std::vector<Cell>(CELLS);
    FacilityCensus census;

    CensusFixture()
    {
        for (int i = 0; i < 3; ++i)
            companies.push_back(std::make_unique<Company>(u"社%1"_s.arg(i), u"#000"_s, random, true));
        outsider = std::make_unique<Company>(u"外"_s, u"#000"_s, random, true);
        put(0, FacilityKey::housing, 0, 1);
        put(5, FacilityKey::solar, 0, 2);
        put(10, FacilityKey::housing, 0, 3);
        put(2, FacilityKey::farm, 1, 1);
        put(12, FacilityKey::housing, 1, 1);
        put(20, FacilityKey::wind, 1, 3);
        put(7, FacilityKey::solar, 2, 2);
        // The first count, made without any touch; later updates start from it.
        census.update(companies, cells);
    }

    void put(int cell, FacilityKey key, int owner, int level)
    {
        cells[size_t(cell)].set_facility(key, companies[size_t(owner)].get(), level);
    }
    // A change the way the game makes one: the cell is touched, then written.
    Cell& change(int cell)
    {
        census.touch(cell);
        // The reference points into the vector, so it must not be kept across a resize of cells.
        return cells[size_t(cell)];
    }
};

// Each owner's cells in map order, as the index walks them.
QList<int> chain(const OwnerIndex& index, int slot)
{
    // The span only views the index; the copy gives QCOMPARE a list it can compare and print.
    const std::span<const int> cells = index.cells_of(slot);
    return QList<int>(cells.begin(), cells.end());
}

// A failed QCOMPARE returns from this helper alone. The calling test runs on to its next line,
// though it is already marked as failed.
void expect_same(const FacilityCensus& kept, const FacilityCensus& fresh)
{
    QCOMPARE(kept.foreign_cells(), fresh.foreign_cells());
    // Compared before the loop: if the slot counts differ, the helper returns here and no slot is
    // asked for that one side lacks.
    QCOMPARE(kept.index().slot_count(), fresh.index().slot_count());
    const BuildingCounts& a = kept.counts();
    const BuildingCounts& b = fresh.counts();
    for (int slot = 0; slot < int(fresh.index().slot_count()); ++slot) {
        QCOMPARE(chain(kept.index(), slot), chain(fresh.index(), slot));
        QCOMPARE(a.kinds(slot), b.kinds(slot));
        QCOMPARE(a.irregular(slot), b.irregular(slot));
        // Assets and upkeep are compared on their own first, so a failure shows the two numbers;
        // the whole-struct check below covers any other fields.
        QCOMPARE(a.totals(slot).assets, b.totals(slot).assets);
        QCOMPARE(a.totals(slot).upkeep, b.totals(slot).upkeep);
        QVERIFY(a.totals(slot) == b.totals(slot));
        for (int kind = 0; kind < FACILITY_COUNT; ++kind) {
            for (int level = 1; level <= MAX_LEVEL; ++level)
                QCOMPARE(a.count(slot, kind, level), b.count(slot, kind, level));
        }
    }
}

// The buildings' worth each company books, worked out from the map as it stands.
std::vector<Money> assets_on_the_map(const Game& game)
{
    // One entry per company, in the order of game.companies, which the caller relies on when it
    // compares by index.
    std::vector<Money> out(game.companies.size(), 0);
    for (const Cell& cell : game.cells()) {
        const int owner = game.company_index(cell.owner);
        // A building whose owner has no index in the list counts for nobody. Worth grows with
        // level: a level 3 building adds three times its cost.
        if (cell.facility_key && owner >= 0)
            out[size_t(owner)] += facility(*cell.facility_key).cost * cell.level;
    }
    return out;
}
}

class TestFacilityCensus : public QObject {
    Q_OBJECT
private slots:
    void a_month_recounts_touched_cells_as_a_whole_count_would_data();
    void a_month_recounts_touched_cells_as_a_whole_count_would();
    void wider_changes_count_the_whole_map_again_data();
    void wider_changes_count_the_whole_map_again();
    void a_long_game_books_the_buildings_on_the_map_each_month();
};

void TestFacilityCensus::a_month_recounts_touched_cells_as_a_whole_count_would_data()
{
    // The first word picks the branch in the test, the second is the cell and a third, where
    // present, is the new level. The chains are what slots 0 and 1 must hold afterwards, in map
    // order.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("first_chain");
    QTest::addColumn<QList<int>>("second_chain");
    QTest::newRow("a building on an empty cell")
        << u"build 3"_s << QList<int>{0, 3, 5, 10} << QList<int>{2, 12, 20};
    QTest::newRow("an upgrade") << u"upgrade 5"_s << QList<int>{0, 5, 10} << QList<int>{2, 12, 20};
    QTest::newRow("a takeover into the middle of the new owner's cells")
        << u"takeover 5"_s << QList<int>{0, 10} << QList<int>{2, 5, 12, 20};
    QTest::newRow("a takeover of an owner's first cell")
        << u"takeover 0"_s << QList<int>{5, 10} << QList<int>{0, 2, 12, 20};
    QTest::newRow("a takeover of an owner's last cell")
        << u"takeover 10"_s << QList<int>{0, 5} << QList<int>{2, 10, 12, 20};
    // Cell 5 is the first company's one solar plant, so its count of that kind drops to zero; the
    // solar plant on cell 7 belongs to the third.
    QTest::newRow("a demolition of the last cell of a kind")
        << u"demolish 5"_s << QList<int>{0, 10} << QList<int>{2, 12, 20};
    QTest::newRow("the owner cleared by a bankruptcy")
        << u"unown 0"_s << QList<int>{5, 10} << QList<int>{2, 12, 20};
    // The odd level does not remove the cell from its owner's chain: 10 stays.
    QTest::newRow("a level outside the catalogue")
        << u"level 10 7"_s << QList<int>{0, 5, 10} << QList<int>{2, 12, 20};
    // Cell 12 leaves the second company's chain and joins no other.
    QTest::newRow("an owner outside the list")
        << u"outsider 12"_s << QList<int>{0, 5, 10} << QList<int>{2, 20};
    // The first write gives cell 3 to the first company, the second to the second. Only the final
    // state may count, so 3 appears once, in the second chain.
    QTest::newRow("a cell changed twice, touched twice")
        << u"twice 3"_s << QList<int>{0, 5, 10} << QList<int>{2, 3, 12, 20};
}

void TestFacilityCensus::a_month_recounts_touched_cells_as_a_whole_count_would()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, first_chain);
    QFETCH(QList<int>, second_chain);
    CensusFixture f;
    // A word that matches no branch below changes nothing, so a new kind of row needs its own
    // branch.
    const QStringList words = change.split(u' ');
    const int cell = words[1].toInt();
    Company* first = f.companies[0].get();
    Company* second = f.companies[1].get();
    if (words[0] == u"build")
        f.change(cell).set_facility(FacilityKey::farm, first, 1);
    else if (words[0] == u"upgrade")
        ++f.change(cell).level;
    else if (words[0] == u"takeover")
        f.change(cell).owner = second;
    else if (words[0] == u"demolish")
        f.change(cell).set_facility(std::nullopt, nullptr);
    else if (words[0] == u"unown")
        f.change(cell).owner = nullptr;
    else if (words[0] == u"level")
        f.change(cell).level = words[2].toInt();
    else if (words[0] == u"outsider")
        f.change(cell).owner = f.outsider.get();
    else if (words[0] == u"twice") {
        f.change(cell).set_facility(FacilityKey::farm, first, 1);
        f.change(cell).set_facility(FacilityKey::solar, second, 2);
    }
    f.census.update(f.companies, f.cells);

    // Written-out chains catch a mistake that the kept and the fresh census would share.
    QCOMPARE(chain(f.census.index(), 0), first_chain);
    QCOMPARE(chain(f.census.index(), 1), second_chain);
    FacilityCensus fresh;
    fresh.touch_all();
    fresh.update(f.companies, f.cells);
    expect_same(f.census, fresh);
    // Undoing the change brings back the first count.
    if (words[0] == u"level") {
        // Level 3 is what the fixture gave cell 10, the one cell the level row uses. The first
        // company's other housing, on cell 0, has level 1, so the count below is 1.
        f.change(cell).level = 3;
        f.census.update(f.companies, f.cells);
        QCOMPARE(f.census.counts().irregular(0), false);
        QCOMPARE(f.census.counts().count(0, index_of(FacilityKey::housing), 3), 1);
    }
}

void TestFacilityCensus::wider_changes_count_the_whole_map_again_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a company joins the list") << u"join"_s;
    QTest::newRow("two companies trade places in the list") << u"swap"_s;
    QTest::newRow("the whole map written") << u"all"_s;
    QTest::newRow("the map resized") << u"resize"_s;
}

void TestFacilityCensus::wider_changes_count_the_whole_map_again()
{
    QFETCH(QString, change);
    CensusFixture f;
    // None of these changes touches a cell; each still reaches the count.
    f.cells[3].set_facility(FacilityKey::farm, f.companies[2].get(), 1);
    if (change == u"join") {
        // The move leaves f.outsider null, but the company keeps its address and becomes slot 3.
        f.companies.push_back(std::move(f.outsider));
        f.cells[4].set_facility(FacilityKey::farm, f.companies[3].get(), 2);
    } else if (change == u"swap") {
        // The cells still point to the same companies, so slots trade chains: slot 0 now has 3 and
        // 7, slot 2 has 0, 5 and 10.
        std::swap(f.companies[0], f.companies[2]);
    } else if (change == u"all") {
        f.census.touch_all();
    } else if (change == u"resize") {
        f.cells.resize(CELLS + 5);
    }
    f.census.update(f.companies, f.cells);

    FacilityCensus fresh;
    fresh.update(f.companies, f.cells);
    expect_same(f.census, fresh);
    // After "all" and "resize" the last company is the third, which owns cell 3, so both sides are
    // true. After "join" and "swap" another company is last and both are false.
    QCOMPARE(chain(f.census.index(), int(f.companies.size()) - 1).contains(3),
             f.cells[3].owner == f.companies.back().get());
}

void TestFacilityCensus::a_long_game_books_the_buildings_on_the_map_each_month()
{
    // Rivals build, upgrade and go bankrupt; between months cells change the way the
    // player's actions change them. Each month must book what stood on the map when it
    // began. Debug builds also count the whole map each month and warn on a difference.
    QTest::failOnWarning(QRegularExpression(u"census"_s));
    Game game(u"テスト"_s, 5'000'000, std::make_unique<Random>(2025));
    // A generator apart from the game's own, so these draws do not shift the game's sequence. Both
    // seeds are fixed, which makes a failure repeatable.
    Random player(7);
    for (int month = 0; month < 360; ++month) {
        for (int n = 0; n < 3; ++n) {
            // Here x runs over the rows and y over the columns.
            const int x = int(player.integer(0, Game::ROWS - 1));
            const int y = int(player.integer(0, Game::COLS - 1));
            Cell& cell = game.cell(x, y);
            if (!cell.facility_key)
                continue;
            switch (player.integer(0, 3)) {
            case 0:
                cell.owner = game.player_company; // a takeover
                break;
            case 1:
                // Levels below MAX_LEVEL rise by one and MAX_LEVEL wraps to 1, so the level stays
                // in range.
                cell.level = cell.level % MAX_LEVEL + 1; // an upgrade, or a downgrade
                break;
            case 2:
                cell.set_facility(std::nullopt, nullptr); // sold off
                break;
            default:
                // The building stays without an owner, so it must drop out of everyone's assets.
                cell.owner = nullptr;
                break;
            }
        }
        // Taken before the month runs, because building done during the month must not show in the
        // figures it books.
        const std::vector<Money> expected = assets_on_the_map(game);
        game.process_month();
        for (size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(game.companies[i]->building_assets, expected[i]);
    }
}

// The test class is declared in this .cpp, so its moc output has to be included here, below the
// class.
QTEST_GUILESS_MAIN(TestFacilityCensus)
#include "test_facility_census.moc"
