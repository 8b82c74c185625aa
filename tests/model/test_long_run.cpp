/*
 * Plays the game for 200 years and checks after every month that its records still agree with each
 * other. Each data row sets up buildings, shareholdings and subsidiaries by writing the game's
 * state directly, then attaches signal spies before the first month. The monthly loop checks both
 * sides of each shareholding, yearly history, bankruptcy, the size of money amounts and cell
 * ownership. The totals at the end show that years closed, the map filled up and the planned
 * failures took place.
 */
#include "model/game.h"

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <set>

using namespace Qt::StringLiterals;

namespace {
// Half of 2^63, where a signed 64-bit number overflows, so even the sum of two amounts inside this
// bound still fits.
constexpr Money FAR_BELOW_OVERFLOW = Money(1) << 62;

// Writes the holding into both companies, since the monthly loop demands that the two records
// match. No cash changes hands here.
void hold(Company& holder, Company& target, int count)
{
    holder.portfolio.set(&target, count);
    target.owned_shares.set(&holder, count);
}

// Builds `key` for the player on the first empty cell that takes it.
void build_first_fit(Game& game, FacilityKey key, int level)
{
    for (Cell& cell : game.cells()) {
        if (cell.has_facility() || !facility_allowed_on(key, cell.terrain))
            continue;
        // Waterworks need more than the right terrain: the cell must also lie next to water.
        if (key == FacilityKey::waterworks
            && !game.check_adjacency(cell.x, cell.y, TerrainType::WATER))
            continue;
        // Placed directly, without charging the player. If no cell fits, the loop ends and nothing
        // is built.
        cell.set_facility(key, game.player_company, level);
        return;
    }
}

bool small(Money amount)
{
    return amount < FAR_BELOW_OVERFLOW && amount > -FAR_BELOW_OVERFLOW;
}
}

class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void two_hundred_years_keep_the_game_consistent_data();
    void two_hundred_years_keep_the_game_consistent();
};

// Runs before each data row, so the pattern is in force for both.
void TestLongRun::init()
{
    // Debug builds warn when a rival's own-cell index misses a cell of the map.
    QTest::failOnWarning(QRegularExpression(u"owner index"_s));
}

void TestLongRun::two_hundred_years_keep_the_game_consistent_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qint64>("player_cash");
    QTest::addColumn<int>("losing_housings"); // level-3 housings, 4,500 lost a month each
    QTest::addColumn<bool>("ruin");            // the player and one rival must fail

    QTest::newRow("a rich player among the rivals") << quint64(20250401) << 50'000'000LL << 0 << false;
    // Forty housings at 4,500 each lose 180,000 a month, on top of cash that starts far below
    // zero.
    QTest::newRow("a failing player and a failing rival") << quint64(7) << -50'000'000LL << 40 << true;
}

void TestLongRun::two_hundred_years_keep_the_game_consistent()
{
    QFETCH(quint64, seed);
    QFETCH(qint64, player_cash);
    QFETCH(int, losing_housings);
    QFETCH(bool, ruin);

    Game game(u"長期経営"_s, player_cash, std::make_unique<Random>(seed));
    Company& player = *game.player_company;
    for (FacilityKey key : {FacilityKey::solar, FacilityKey::farm, FacilityKey::housing,
                            FacilityKey::commercial, FacilityKey::waterworks,
                            FacilityKey::aquaculture, FacilityKey::forestry})
        build_first_fit(game, key, key == FacilityKey::solar ? 3 : 1);
    for (int i = 0; i < losing_housings; ++i)
        build_first_fit(game, FacilityKey::housing, 3);
    if (ruin) {
        // Too poor to act, and losing money: bankrupt after three months.
        Company& doomed = *game.companies[3];
        doomed.cash = 0;
        // Runs after the player's buildings are placed, so the rival gets the first housing cell
        // still free.
        for (Cell& cell : game.cells()) {
            if (!cell.has_facility() && facility_allowed_on(FacilityKey::housing, cell.terrain)) {
                cell.set_facility(FacilityKey::housing, &doomed, 3);
                break;
            }
        }
        hold(player, doomed, 200);
    }

    // Holdings on both sides, a bought subsidiary and a founded one with a specialty.
    hold(player, *game.companies[1], 300);
    hold(player, *game.companies[2], 600);
    game.companies[2]->parent_company = &player;
    game.companies[2]->color = u"#4caf50"_s;
    hold(player, *game.companies[5], 100);
    auto founded = std::make_unique<Company>(u"子会社農園"_s, u"#4caf50"_s, game.random(), false,
                                             FacilityKey::farm);
    founded->cash = 3'000'000;
    founded->parent_company = &player;
    // Called once the cash is set, so the figures it works out can take the 3,000,000 into
    // account.
    founded->update_assets_and_stock();
    // The move empties founded, so from here on the company is reached through the returned
    // reference.
    Company& child = *game.add_company(std::move(founded));
    hold(player, child, 1000);

    QSignalSpy closed(&game, &Game::year_closed);
    QSignalSpy player_bankrupt(&game, &Game::player_bankrupt);
    QSignalSpy company_bankrupt(&game, &Game::company_bankrupt);
    QSignalSpy holdings_sold(&game, &Game::player_holdings_sold);
    QSignalSpy buildings_sold(&game, &Game::player_buildings_sold);
    // Companies seen bankrupt in some earlier month. Later months use it to check that none of
    // them recovers.
    std::set<const Company*> bankrupt;
    const int start_year = game.year;

    for (int m = 0; m < 200 * 12; ++m) {
        game.process_month();

        QVERIFY(game.month >= 1 && game.month <= 12);
        QVERIFY(game.economy_factor >= 0.8 && game.economy_factor <= 1.2);
        for (const auto& owner : game.companies) {
            const Company& c = *owner;
            for (const auto& [target, count] : c.portfolio) {
                QVERIFY2(count > 0, "a sold holding left in a portfolio");
                // Each holding is checked from the holder's side here and from the target's side
                // below, so an entry missing on either side is found.
                QCOMPARE(target->owned_shares.value(&c), count);
            }
            for (const auto& [holder, count] : c.owned_shares) {
                // A target may keep a holder with a count of zero, but that holder's portfolio
                // must then have no entry at all.
                if (count > 0)
                    QCOMPARE(holder->portfolio.value(&c), count);
                else
                    QVERIFY(!holder->portfolio.contains(&c));
            }
            QVERIFY(c.history.size() <= 10);
            // Holds in every month, not just at year's end: the newest entry is the last closed
            // year. The list is empty until a first year has closed.
            if (!c.history.empty())
                QCOMPARE(c.history.back().year, game.year - 1);
            if (bankrupt.count(&c))
                QVERIFY2(c.is_bankrupt, "bankruptcy was undone");
            if (c.is_bankrupt) {
                bankrupt.insert(&c);
                // A bankrupt company is worth exactly nothing, while a living one keeps a share
                // price of at least 1.
                QCOMPARE(c.total_assets, 0);
                QCOMPARE(c.stock_price, 0);
            } else {
                QVERIFY(c.stock_price >= 1);
                QVERIFY(c.total_assets >= 0);
            }
            QVERIFY(small(c.cash));
            QVERIFY(small(c.total_assets));
            QVERIFY(small(c.building_assets));
            QVERIFY(small(c.current_year_sales));
            QVERIFY(small(c.current_year_profit));
            QVERIFY(small(c.monthly_sales) && small(c.monthly_cost));
        }
        for (const Cell& cell : game.cells()) {
            // The reverse is allowed: a building may stand without an owner.
            if (!cell.has_facility())
                QVERIFY2(cell.owner == nullptr, "an empty cell has an owner");
            // Checked on empty cells too, so removing a building must leave a valid level behind.
            QVERIFY(cell.level >= 1 && cell.level <= 3);
            if (cell.owner)
                QVERIFY2(!cell.owner->is_bankrupt, "a bankrupt company owns a cell");
        }
    }

    // 2,400 months are exactly 200 years, whichever month the game starts in.
    QCOMPARE(game.year, start_year + 200);
    QCOMPARE(closed.count(), 200);
    // Includes the subsidiary founded above. Bankrupt companies must stay in the list for this to
    // hold.
    QCOMPARE(game.companies.size(), size_t(21));
    const auto built = std::count_if(game.cells().begin(), game.cells().end(),
                                     [](const Cell& c) { return c.has_facility(); });
    // The setup places at most 48 buildings (7 kinds, 40 housings and one for the failing rival),
    // so more than 100 means the companies built during play.
    QVERIFY2(built > 100, "the rivals should have built up the map");
    QCOMPARE(player.is_bankrupt, ruin);
    QCOMPARE(player_bankrupt.count(), ruin ? 1 : 0);
    if (ruin) {
        QVERIFY(game.companies[3]->is_bankrupt);
        // At least two rather than exactly two, because other rivals may fail on their own in 200
        // years.
        QVERIFY(company_bankrupt.count() >= 2);
        QVERIFY(holdings_sold.count() >= 1);
        QVERIFY(buildings_sold.count() >= 1);
    }
}

QTEST_GUILESS_MAIN(TestLongRun)
#include "test_long_run.moc"
