/*
 * Runs the monthly step on small hand-built maps and compares calendar, books, dividends, tax,
 * valuation and rivals' turns with exact figures. A test sets the companies' figures directly,
 * queues the economy draw that a month takes first, adds draws for rivals that will act, and calls
 * process_month. Together the tests fix an order: the old year is archived before January is
 * booked, the tax uses the previous valuation, and rivals build after the new one. A rival with
 * less than 200,000 takes no turn, so poor rivals add no draws to the script.
 */
#include "game_fixture.h"
#include "model/game_limits.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Places buildings along row 0 from a list like "housing:1 solar:2", each on a terrain
// its facility allows.
void place_row(GameFixture& f, Company* owner, const QString& buildings)
{
    int column = 0;
    // Every item needs both halves, the facility key and the level, and takes the next column from
    // 0 on. Extra spaces between items are skipped.
    for (const QString& item : buildings.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        const FacilityKey key = *facility_from_key(parts[0]);
        const QString terrain = facility(key).terrain.first();
        // The catalogue lists allowed terrains by text key, while set_terrain takes the enum
        // value, so the first listed key is matched against the key of each terrain. The ground is
        // set before the building goes up.
        for (int t = 0; t < TERRAIN_COUNT; ++t) {
            if (terrain_key(TerrainType(t)) == terrain)
                f.set_terrain(0, column, TerrainType(t));
        }
        f.build(0, column, key, owner, parts[1].toInt());
        ++column;
    }
}

// Joins the first two arguments of each captured signal, so that a log line and its colour compare
// as one string. A spy that caught nothing gives an empty list, which is how a test states that no
// line was written.
QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString() + u" | "_s + args.at(1).toString();
    return out;
}
}

class TestMonthlyStep : public QObject {
    Q_OBJECT
private slots:
    void the_first_month_of_a_new_game_is_may_2025();
    void turning_december_into_january_archives_the_old_year_before_january_books();
    void the_calendar_stops_counting_years_at_its_last_data();
    void the_calendar_stops_counting_years_at_its_last();
    void a_month_books_income_upkeep_and_trade_data();
    void a_month_books_income_upkeep_and_trade();
    void by_type_figures_count_facility_income_and_upkeep_but_never_trade();
    void ownerless_buildings_earn_and_cost_nothing();
    void by_type_sums_stop_at_the_limit_after_each_building_data();
    void by_type_sums_stop_at_the_limit_after_each_building();
    void owners_side_by_side_book_only_their_own_buildings();
    void june_pays_dividends_from_last_years_profit_data();
    void june_pays_dividends_from_last_years_profit();
    void december_levies_five_percent_of_last_months_assets_data();
    void december_levies_five_percent_of_last_months_assets();
    void a_bankrupt_company_pays_no_dividend_and_no_tax();
    void the_economy_factor_moves_once_a_month_within_its_bounds_data();
    void the_economy_factor_moves_once_a_month_within_its_bounds();
    void a_month_draws_the_economy_first_then_each_rival_in_list_order();
    void last_months_share_price_is_remembered_before_the_valuation();
    void a_rivals_new_building_counts_only_from_the_next_month();
    void a_bankrupt_company_keeps_its_last_profit_and_reads_zero_sales();
};

// A new game stands at April and the step moves the calendar on before it ends, so the first month
// processed is May. No December has been passed, hence the empty histories.
void TestMonthlyStep::the_first_month_of_a_new_game_is_may_2025()
{
    Game game(u"新会社"_s, 10'000'000, std::make_unique<Random>(42));
    QCOMPARE(game.year, 2025);
    QCOMPARE(game.month, 4);
    game.process_month();
    QCOMPARE(game.year, 2025);
    QCOMPARE(game.month, 5);
    for (const auto& c : game.companies)
        QVERIFY(c->history.empty());
}

void TestMonthlyStep::the_calendar_stops_counting_years_at_its_last_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("next");
    QTest::newRow("the year before the last") << GameLimits::MAX_YEAR - 1 << GameLimits::MAX_YEAR;
    QTest::newRow("the last year") << GameLimits::MAX_YEAR << GameLimits::MAX_YEAR;
}

// Months keep turning at the end of the calendar, and the year stays one a save holds.
void TestMonthlyStep::the_calendar_stops_counting_years_at_its_last()
{
    QFETCH(int, year);
    GameFixture f(10'000'000);
    f.game().year = year;
    f.game().month = 12;
    f.script_calm_economy();
    f.game().process_month();
    QCOMPARE(f.game().month, 1);
    QTEST(f.game().year, "next");
    // The closed year is recorded under its own number even when the calendar stays at MAX_YEAR
    // and the new year carries the same one.
    QCOMPARE(f.player().history.back().year, year);
}

// The old year gets small odd figures that cannot be mistaken for January's. If January were
// booked before the archive, the record would show 40,123 in sales instead of 123.
void TestMonthlyStep::turning_december_into_january_archives_the_old_year_before_january_books()
{
    GameFixture f(10'000'000);
    Company& player = f.player();
    Company& bankrupt = f.add_rival(0);
    bankrupt.is_bankrupt = true;
    place_row(f, &player, u"solar:1"_s);
    f.game().month = 12;
    player.current_year_sales = 123;
    player.current_year_profit = 456;
    player.current_year_profit_by_type[size_t(index_of(FacilityKey::solar))] = 789;
    // The record takes this figure from the last valuation. One made in January would already
    // contain the cash and the solar plant.
    player.total_assets = 4'321;
    f.script_calm_economy();
    QSignalSpy closed(&f.game(), &Game::year_closed);

    f.game().process_month();

    QCOMPARE(f.game().year, 2026);
    QCOMPARE(f.game().month, 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(player.history.size(), size_t(1));
    const YearRecord& record = player.history.back();
    QCOMPARE(record.year, 2025);
    QCOMPARE(record.assets, 4'321);
    QCOMPARE(record.sales, 123);
    QCOMPARE(record.profit_by_type[size_t(index_of(FacilityKey::solar))], 789);
    QCOMPARE(player.last_year_profit, 456);
    // January's month is booked in the new year only.
    QCOMPARE(player.current_year_sales, 40'000);
    QCOMPARE(player.current_year_profit, 35'000);
    // The solar plant earns 20,000 and costs 5,000, so its type shows 15,000. The other 20,000 of
    // January's sales is power sold on the market, which counts for the company but not for the
    // type.
    QCOMPARE(player.current_year_profit_by_type[size_t(index_of(FacilityKey::solar))], 15'000);
    // A bankrupt company gets its year record like the others.
    QCOMPARE(bankrupt.history.size(), size_t(1));
    QCOMPARE(bankrupt.history.back().year, 2025);
}

void TestMonthlyStep::a_month_books_income_upkeep_and_trade_data()
{
    QTest::addColumn<QString>("buildings");
    QTest::addColumn<QString>("specialty");
    QTest::addColumn<double>("factor");
    QTest::addColumn<qint64>("power_pl");
    QTest::addColumn<qint64>("water_pl");
    QTest::addColumn<qint64>("food_pl");
    QTest::addColumn<qint64>("sales");
    QTest::addColumn<qint64>("cost");

    // One level of housing uses two units of each resource, bought here at 3,000, 2,250 and 1,500
    // a unit: 13,500 in all. With 3,000 of upkeep the cost is 16,500, and sales hold only the
    // 15,000 of income.
    QTest::newRow("lone housing buys every resource")
        << u"housing:1"_s << QString() << 1.0 << -6'000LL << -4'500LL << -3'000LL << 15'000LL
        << 16'500LL;
    QTest::newRow("lone solar sells its power at half price")
        << u"solar:1"_s << QString() << 1.0 << 20'000LL << 0LL << 0LL << 40'000LL << 5'000LL;
    // The farm's own income is 8,000 * 2 * 1.1 = 17,600. Trade is netted over the resources before
    // it is booked: 20,000 for food less 9,000 for water adds 11,000 to sales, which gives 28,600.
    // The water bill therefore does not appear in the cost, which is upkeep alone.
    QTest::newRow("specialty farm at level 2 earns a tenth more")
        << u"farm:2"_s << u"farm"_s << 1.0 << 0LL << -9'000LL << 20'000LL << 28'600LL << 2'000LL;
    QTest::newRow("farm at level 2 without specialty")
        << u"farm:2"_s << QString() << 1.0 << 0LL << -9'000LL << 20'000LL << 27'000LL << 2'000LL;
    QTest::newRow("a specialty elsewhere gives no bonus")
        << u"farm:2"_s << u"solar"_s << 1.0 << 0LL << -9'000LL << 20'000LL << 27'000LL << 2'000LL;
    // Power +10, water -4, food 0: the trade result of +1,000 is a sale.
    QTest::newRow("mixed trade nets to a small surplus")
        << u"commercial:1 commercial:1 commercial:1 commercial:1 farm:1 factory:1 factory:1 "
           "factory:1 factory:1 waterworks:1 solar:1 solar:1 solar:1 wind:1"_s
        << QString() << 1.0 << 10'000LL << -9'000LL << 0LL << 819'000LL << 194'000LL;
    // Upkeep is not scaled by the factor. Income is 45,000 * 1.2 = 54,000; resources cost 40,500 *
    // 1.2 = 48,600, and the plain 9,000 of upkeep brings the cost to 57,600.
    QTest::newRow("boom scales income and market prices")
        << u"housing:3"_s << QString() << 1.2 << -21'600LL << -16'200LL << -10'800LL << 54'000LL
        << 57'600LL;
    QTest::newRow("slump scales income and market prices")
        << u"solar:1"_s << QString() << 0.8 << 16'000LL << 0LL << 0LL << 32'000LL << 5'000LL;
}

void TestMonthlyStep::a_month_books_income_upkeep_and_trade()
{
    QFETCH(QString, buildings);
    QFETCH(QString, specialty);
    QFETCH(double, factor);
    QFETCH(qint64, power_pl);
    QFETCH(qint64, water_pl);
    QFETCH(qint64, food_pl);
    QFETCH(qint64, sales);
    QFETCH(qint64, cost);

    GameFixture f(10'000'000);
    Company& player = f.player();
    // An empty column leaves the player's specialty as the fixture made it.
    if (!specialty.isEmpty())
        player.specialty = facility_from_key(specialty);
    place_row(f, &player, buildings);
    f.game().economy_factor = factor;
    // The factor is set first, and the calm draw leaves it where it was, so the expected amounts
    // can use the row's factor as it stands.
    f.script_calm_economy();
    f.random().set_strict(true);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(player.res(Resource::power).trade_pl, power_pl);
    QCOMPARE(player.res(Resource::water).trade_pl, water_pl);
    QCOMPARE(player.res(Resource::food).trade_pl, food_pl);
    QCOMPARE(player.monthly_sales, sales);
    QCOMPARE(player.monthly_cost, cost);
    QCOMPARE(player.monthly_profit, sales - cost);
    QCOMPARE(player.cash, 10'000'000 + sales - cost);
    QCOMPARE(player.current_year_sales, sales);
    QCOMPARE(player.current_year_profit, sales - cost);
    for (const ResourceRecord& r : player.res_stats)
        QCOMPARE(r.net, r.prod - r.cons);
}

void TestMonthlyStep::by_type_figures_count_facility_income_and_upkeep_but_never_trade()
{
    GameFixture f(10'000'000);
    Company& player = f.player();
    place_row(f, &player, u"housing:1 housing:2"_s);
    // Starting from 1 shows that the month adds to the year's figure instead of replacing it.
    player.current_year_sales_by_type[size_t(index_of(FacilityKey::housing))] = 1;
    f.script_calm_economy();

    f.game().process_month();

    QCOMPARE(player.building_assets, 300'000);
    QCOMPARE(player.current_year_sales_by_type[size_t(index_of(FacilityKey::housing))],
             1 + 45'000);
    QCOMPARE(player.current_year_profit_by_type[size_t(index_of(FacilityKey::housing))],
             45'000 - 9'000);
    QCOMPARE(player.res(Resource::power).cons, 6);
    QCOMPARE(player.res(Resource::power).prod, 0);
    // Six units of each resource bought: 18,000 + 13,500 + 9,000 on top of upkeep.
    QCOMPARE(player.monthly_cost, 9'000 + 40'500);
}

void TestMonthlyStep::ownerless_buildings_earn_and_cost_nothing()
{
    GameFixture f(10'000'000);
    Company& player = f.player();
    // A null owner puts the buildings on the map without entering them in a company's books. The
    // level checked at the end shows that the factory is still standing.
    place_row(f, nullptr, u"factory:3 solar:1"_s);
    f.script_calm_economy();

    f.game().process_month();

    QCOMPARE(player.monthly_sales, 0);
    QCOMPARE(player.monthly_cost, 0);
    QCOMPARE(player.building_assets, 0);
    QCOMPARE(player.cash, 10'000'000);
    QCOMPARE(f.game().cell(0, 0).level, 3);
}

void TestMonthlyStep::by_type_sums_stop_at_the_limit_after_each_building_data()
{
    QTest::addColumn<QString>("buildings");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("sales");
    QTest::addColumn<qint64>("profit");

    // A housing at level 1 earns 15,000 and 12,000 after upkeep; at level 3 three times that.
    constexpr qint64 L = MONEY_LIMIT;
    QTest::newRow("far from the limit: the month's sum")
        << u"housing:1 housing:3"_s << 5LL << 5 + 60'000LL << 5 + 48'000LL;
    // The first housing brings sales to L - 10,000; the second would pass the limit by 5,000, so
    // the sum stops at L. Profit gains 12,000 twice and ends at L - 1,000, which shows that each
    // figure is capped on its own.
    QTest::newRow("the sales pass the limit, the profit stops short of it")
        << u"housing:1 housing:1"_s << L - 25'000 << L << L - 1'000;
    // Profit reaches L - 8,000 after the first building, and the 36,000 of the second takes it
    // past the limit.
    QTest::newRow("both pass the limit")
        << u"housing:1 housing:3"_s << L - 20'000 << L << L;
    QTest::newRow("already at the limit")
        << u"housing:2"_s << L << L << L;
    // The lower limit is a valid start, and the sums rise from it by the full 30,000 and 24,000.
    QTest::newRow("rising from the lower limit")
        << u"housing:1 housing:1"_s << -L << -L + 30'000 << -L + 24'000;
}

void TestMonthlyStep::by_type_sums_stop_at_the_limit_after_each_building()
{
    QFETCH(QString, buildings);
    QFETCH(qint64, start);
    QFETCH(qint64, sales);
    QFETCH(qint64, profit);

    GameFixture f(10'000'000);
    Company& player = f.player();
    place_row(f, &player, buildings);
    const size_t housing = size_t(index_of(FacilityKey::housing));
    player.current_year_sales_by_type[housing] = start;
    player.current_year_profit_by_type[housing] = start;
    f.script_calm_economy();

    f.game().process_month();

    QCOMPARE(player.current_year_sales_by_type[housing], sales);
    QCOMPARE(player.current_year_profit_by_type[housing], profit);
}

void TestMonthlyStep::owners_side_by_side_book_only_their_own_buildings()
{
    GameFixture f(10'000'000);
    Company& player = f.player();
    Company& rival = f.add_rival(0); // too poor for a turn: no draws
    // Alternating owners along a row, one building at a level no catalogue gives.
    for (int column = 0; column < 6; ++column)
        f.build(0, column, FacilityKey::housing, column % 2 ? &rival : &player, column % 3 + 1);
    f.build(1, 0, FacilityKey::housing, &rival, 5);
    f.script_calm_economy();
    f.random().set_strict(true);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    // Player: levels 1, 3, 2; rival: levels 2, 1, 3 and 5.
    QCOMPARE(player.building_assets, 600'000);
    QCOMPARE(player.monthly_sales, 90'000);
    QCOMPARE(rival.building_assets, 1'100'000);
    QCOMPARE(rival.current_year_sales_by_type[size_t(index_of(FacilityKey::housing))], 165'000);
    QCOMPARE(rival.current_year_profit_by_type[size_t(index_of(FacilityKey::housing))], 132'000);
    QCOMPARE(rival.res(Resource::food).cons, 22);
    QCOMPARE(player.res(Resource::food).cons, 12);
}

void TestMonthlyStep::june_pays_dividends_from_last_years_profit_data()
{
    QTest::addColumn<int>("start_month");
    QTest::addColumn<qint64>("last_year_profit");
    QTest::addColumn<int>("player_shares");
    QTest::addColumn<qint64>("player_gets");
    QTest::addColumn<qint64>("other_gets");
    QTest::addColumn<QStringList>("log");

    // 123,456 pays 12,345 in all: 12.345 a share, not rounded.
    QTest::newRow("a holder of 100 shares gets 1,234")
        << 5 << 123'456LL << 100 << 1'234LL << 617LL
        << QStringList{u"配当金受領: 合計 $1,234 | green"_s};
    // A tenth of the profit is spread over 1,000 shares. 333 * 12.345 = 4,110.885 and 50 * 12.345
    // = 617.25, and each holder's payment loses its own fraction.
    QTest::newRow("odd counts truncate each payment")
        << 5 << 123'456LL << 333 << 4'110LL << 617LL
        << QStringList{u"配当金受領: 合計 $4,110 | green"_s};
    // These payments are far more than the payer's 150,000. They are still made in full, and its
    // cash ends at -1,856,171.
    QTest::newRow("a large payment carries separators")
        << 5 << 30'864'197LL << 600 << 1'851'851LL << 154'320LL
        << QStringList{u"配当金受領: 合計 $1,851,851 | green"_s};
    QTest::newRow("no profit last year pays nothing")
        << 5 << 0LL << 100 << 0LL << 0LL << QStringList();
    QTest::newRow("a loss last year pays nothing")
        << 5 << -50'000LL << 100 << 0LL << 0LL << QStringList();
    QTest::newRow("a sold holding gets nothing and no line")
        << 5 << 123'456LL << 0 << 0LL << 617LL << QStringList();
    // The step moves the calendar on first, so start month 5 is processed as June and 6 as July.
    QTest::newRow("only June pays")
        << 6 << 123'456LL << 100 << 0LL << 0LL << QStringList();
}

void TestMonthlyStep::june_pays_dividends_from_last_years_profit()
{
    QFETCH(int, start_month);
    QFETCH(qint64, last_year_profit);
    QFETCH(int, player_shares);
    QFETCH(qint64, player_gets);
    QFETCH(qint64, other_gets);
    QFETCH(QStringList, log);

    GameFixture f(1'000'000);
    Company& player = f.player();
    // Too poor to take a turn, before and after paying.
    Company& payer = f.add_rival(150'000);
    Company& other = f.add_rival(0);
    payer.last_year_profit = last_year_profit;
    // A holding is written on both sides, in the issuer's owned_shares and in the holder's
    // portfolio. For the sold holding the issuer's count is set to 0 and the portfolio gets no
    // entry.
    payer.owned_shares.set(&player, player_shares);
    if (player_shares > 0)
        player.portfolio.set(&payer, player_shares);
    payer.owned_shares.set(&other, 50);
    other.portfolio.set(&payer, 50);
    f.game().month = start_month;
    f.script_calm_economy();
    f.random().set_strict(true);
    QSignalSpy lines(&f.game(), &Game::log_message);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(player.cash, 1'000'000 + player_gets);
    QCOMPARE(other.cash, other_gets);
    QCOMPARE(payer.cash, 150'000 - player_gets - other_gets);
    // Only the player's receipt is logged; the 617 paid to the other holder leaves no line.
    QCOMPARE(texts(lines), log);
    // Dividends move cash only; no profit figure sees them.
    QCOMPARE(player.monthly_profit, 0);
    QCOMPARE(player.current_year_profit, 0);
    QCOMPARE(payer.monthly_profit, 0);
    QCOMPARE(payer.current_year_sales, 0);
}

void TestMonthlyStep::december_levies_five_percent_of_last_months_assets_data()
{
    QTest::addColumn<int>("start_month");
    QTest::addColumn<qint64>("total_assets");
    QTest::addColumn<qint64>("tax");
    QTest::addColumn<QStringList>("log");

    // 1,234,567 * 0.05 is 61,728.35, and the fraction is dropped. Start month 11 is processed as
    // December.
    QTest::newRow("1,234,567 pays 61,728")
        << 11 << 1'234'567LL << 61'728LL << QStringList{u"資産税納税: $61,728 (資産の5%) | red"_s};
    // A tax of zero is logged, whereas a dividend of zero is not.
    QTest::newRow("nothing to tax still writes the line")
        << 11 << 0LL << 0LL << QStringList{u"資産税納税: $0 (資産の5%) | red"_s};
    QTest::newRow("19 dollars round down to no tax")
        << 11 << 19LL << 0LL << QStringList{u"資産税納税: $0 (資産の5%) | red"_s};
    QTest::newRow("only December taxes") << 10 << 1'234'567LL << 0LL << QStringList();
}

void TestMonthlyStep::december_levies_five_percent_of_last_months_assets()
{
    QFETCH(int, start_month);
    QFETCH(qint64, total_assets);
    QFETCH(qint64, tax);
    QFETCH(QStringList, log);

    GameFixture f(2'000'000);
    Company& player = f.player();
    Company& rival = f.add_rival(100'000);
    // The tax follows the last valuation, not the cash of the moment.
    player.total_assets = total_assets;
    rival.total_assets = 1'000'000;
    f.game().month = start_month;
    f.script_calm_economy();
    f.random().set_strict(true);
    QSignalSpy lines(&f.game(), &Game::log_message);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(player.cash, 2'000'000 - tax);
    // The rival is taxed by the same rule, 5% of its 1,000,000 in assets, although it holds only
    // 100,000 in cash. Its payment writes no log line.
    QCOMPARE(rival.cash, start_month == 11 ? 50'000 : 100'000);
    QCOMPARE(texts(lines), log);
    QCOMPARE(player.monthly_profit, 0);
    QCOMPARE(player.current_year_profit, 0);
}

void TestMonthlyStep::a_bankrupt_company_pays_no_dividend_and_no_tax()
{
    GameFixture f(1'000'000);
    Company& player = f.player();
    Company& payer = f.add_rival(150'000);
    // Without this flag the payer would hand the player 50,000 in June: a tenth of 1,000,000, for
    // 500 of the 1,000 shares.
    payer.is_bankrupt = true;
    payer.last_year_profit = 1'000'000;
    payer.total_assets = 3'000'000;
    payer.owned_shares.set(&player, 500);
    player.portfolio.set(&payer, 500);
    f.game().month = 5;
    f.script_calm_economy();
    f.game().process_month();
    QCOMPARE(payer.cash, 150'000);
    QCOMPARE(player.cash, 1'000'000);

    f.game().month = 11;
    // Every month takes one economy draw, so the second step needs its own. The tax would be
    // 150,000, exactly the payer's cash. The player's cash is not compared again, because a
    // solvent company is taxed in December.
    f.script_calm_economy();
    f.game().process_month();
    QCOMPARE(payer.cash, 150'000);
}

void TestMonthlyStep::the_economy_factor_moves_once_a_month_within_its_bounds_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("move");
    QTest::addColumn<double>("factor");

    QTest::newRow("1.18 plus 0.04 stops at 1.2") << 1.18 << 0.04 << 1.2;
    QTest::newRow("0.82 minus 0.04 stops at 0.8") << 0.82 << -0.04 << 0.8;
    QTest::newRow("a rise inside the band") << 1.0 << 0.03 << 1.03;
    QTest::newRow("a fall inside the band") << 1.0 << -0.05 << 0.95;
    QTest::newRow("the top stays the top") << 1.2 << 0.049 << 1.2;
}

void TestMonthlyStep::the_economy_factor_moves_once_a_month_within_its_bounds()
{
    QFETCH(double, start);
    QFETCH(double, move);
    QFETCH(double, factor);

    GameFixture f;
    f.game().economy_factor = start;
    f.script_calm_economy(move);
    f.random().set_strict(true);
    f.game().process_month();
    // With no rivals on the list, the economy draw is the only randomness in the month.
    QCOMPARE(f.random().calls(), QStringList{u"real(-0.05,0.05)"_s});
    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(f.game().economy_factor, factor);
    // QCOMPARE accepts nearly equal doubles, so a factor a hair above 1.2 could pass it. The
    // bounds are therefore tested once more without that tolerance.
    QVERIFY(f.game().economy_factor >= 0.8 && f.game().economy_factor <= 1.2);
}

void TestMonthlyStep::a_month_draws_the_economy_first_then_each_rival_in_list_order()
{
    GameFixture f;
    Company& first = f.add_rival(300'000);
    Company& broke = f.add_rival(-10);
    broke.bankruptcy_count = 2; // goes bankrupt this month: no turn
    // It has plenty of cash, so only the bankrupt flag keeps it from taking a turn.
    Company& gone = f.add_rival(5'000'000);
    gone.is_bankrupt = true;
    Company& second = f.add_rival(300'000);
    f.script_calm_economy();
    // A turn draws the upgrade roll, then a row and a column, then the kind of building. The pair
    // of coordinates is drawn again when the cell is taken: the second rival hits (0, 0), where
    // the first has just built, and moves on to (5, 6). Turns therefore run one after another on
    // the same changing map, and swapping two rivals would change the result.
    f.random()
        .then_real01(0.9) // first: no upgrade
        .then_integer(0, 39, 0)
        .then_integer(0, 39, 0)
        .then_integer(0, 5, 0) // housing
        .then_real01(0.9) // second: no upgrade
        .then_integer(0, 39, 0)
        .then_integer(0, 39, 0) // taken by the first
        .then_integer(0, 39, 5)
        .then_integer(0, 39, 6)
        .then_integer(0, 5, 3); // farm
    f.random().set_strict(true);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    // Nothing may be left over: a skipped turn would leave draws in the queue, while an extra turn
    // by a bankrupt rival would use up draws meant for the next one.
    QCOMPARE(f.random().remaining(), 0);
    QCOMPARE(f.game().cell(0, 0).owner, &first);
    QCOMPARE(f.game().cell(0, 0).facility_key, FacilityKey::housing);
    QCOMPARE(f.game().cell(5, 6).owner, &second);
    QCOMPARE(f.game().cell(5, 6).facility_key, FacilityKey::farm);
    QVERIFY(broke.is_bankrupt);
    // From 300,000 each, the housing took 100,000 and the farm 80,000.
    QCOMPARE(first.cash, 200'000);
    QCOMPARE(second.cash, 220'000);
}

void TestMonthlyStep::last_months_share_price_is_remembered_before_the_valuation()
{
    GameFixture f(5'000'000);
    Company& player = f.player();
    place_row(f, &player, u"solar:1"_s);
    // 5,000,000 over 1,000 shares. Placing the solar plant does not move the price; that waits for
    // the month's valuation.
    QCOMPARE(player.stock_price, 5'000);
    f.script_calm_economy();

    f.game().process_month();

    QCOMPARE(player.last_month_stock_price, 5'000);
    QCOMPARE(player.building_assets, 400'000);
    // The month's profit of 35,000 goes into cash and the plant counts for 400,000. The price
    // becomes 5,435, and growth is 435 / 5,000 = 8.7 percent. Had the old price been saved after
    // the valuation, growth would read 0.
    QCOMPARE(player.total_assets, 5'035'000 + 400'000);
    QCOMPARE(player.stock_price, 5'435);
    QCOMPARE(player.get_growth_rate(), 8.7);
}

void TestMonthlyStep::a_rivals_new_building_counts_only_from_the_next_month()
{
    GameFixture f;
    Company& rival = f.add_rival(300'000);
    f.script_calm_economy();
    // No upgrade, row 2, column 3, then 0 for housing. The cell_changed signal must report the
    // same row and column.
    f.random().then_real01(0.9).then_integer(0, 39, 2).then_integer(0, 39, 3).then_integer(0, 5, 0);
    f.random().set_strict(true);
    QSignalSpy changed(&f.game(), &Game::cell_changed);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant>{2, 3}));
    QCOMPARE(rival.cash, 200'000);
    // Valued before it spent: the building and the spending show next month.
    QCOMPARE(rival.total_assets, 300'000);
    QCOMPARE(rival.monthly_sales, 0);

    // Below 200,000 after the housing's loss of 1,500: no turn, no draw.
    f.script_calm_economy();
    f.game().process_month();
    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(rival.building_assets, 100'000);
    QCOMPARE(rival.monthly_sales, 15'000);
    // Income of 15,000 against 16,500 for upkeep and resources. The books come before the rivals'
    // turns, so the loss already counts when the rival's cash is weighed.
    QCOMPARE(rival.cash, 198'500);
    QCOMPARE(rival.total_assets, 298'500);
}

void TestMonthlyStep::a_bankrupt_company_keeps_its_last_profit_and_reads_zero_sales()
{
    GameFixture f;
    Company& rival = f.add_rival(0);
    rival.is_bankrupt = true;
    // The three figures agree at the start, 5 - 782 = -777. The step clears sales and cost but
    // leaves the profit, so afterwards profit is no longer sales less cost.
    rival.monthly_profit = -777;
    rival.monthly_sales = 5;
    rival.monthly_cost = 782;
    f.script_calm_economy();
    f.game().process_month();
    QCOMPARE(rival.monthly_profit, -777);
    QCOMPARE(rival.monthly_sales, 0);
    QCOMPARE(rival.monthly_cost, 0);
}

QTEST_GUILESS_MAIN(TestMonthlyStep)
#include "test_monthly_step.moc"
