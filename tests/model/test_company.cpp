/*
 * Pins the figures a Company keeps (starting values, worth, share price, yearly history) and the
 * texts made from them. Apart from the two constructor tests, the tests take a company from
 * rival_with_cash, write its public fields directly and then check one method or container.
 * Writing a field refreshes nothing: total_assets and stock_price keep their old values until
 * update_assets_and_stock runs. Holdings are keyed by plain Company pointers, so a company has to
 * stay alive for as long as another one's holdings in it are valued.
 */
#include "model/company.h"
#include "scripted_random.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A rival whose starting cash is exactly `cash`, the one draw its constructor makes.
std::unique_ptr<Company> rival_with_cash(Money cash, const QString& name = u"Rival"_s)
{
    // The script can be local because the one draw is made inside the constructor, while it still
    // exists.
    ScriptedRandom random;
    // The first two arguments are the bounds the draw is expected to ask for, the third is the
    // value it gets.
    random.then_integer(Company::RIVAL_CASH_MIN, Company::RIVAL_CASH_MAX, cash);
    return std::make_unique<Company>(name, u"#f44336"_s, random);
}
}

class TestCompany : public QObject {
    Q_OBJECT
private slots:
    void a_new_company_starts_with_every_field_at_its_initial_value();
    void a_rival_draws_its_starting_cash_once_and_the_player_never_data();
    void a_rival_draws_its_starting_cash_once_and_the_player_never();
    void assets_and_share_price_follow_cash_buildings_and_holdings_data();
    void assets_and_share_price_follow_cash_buildings_and_holdings();
    void a_bankrupt_company_reports_zero_whatever_its_cash();
    void holdings_count_only_live_positive_entries();
    void a_sold_holding_stays_in_owned_shares_and_leaves_the_portfolio();
    void growth_rate_is_a_percentage_of_last_months_price_data();
    void growth_rate_is_a_percentage_of_last_months_price();
    void archiving_a_year_moves_the_running_figures_into_history();
    void history_keeps_the_last_ten_years_oldest_first();
    void the_archived_profit_map_is_a_copy();
    void industry_tag_follows_the_specialty_data();
    void industry_tag_follows_the_specialty();
    void report_comment_follows_profit_and_cash_thresholds_data();
    void report_comment_follows_profit_and_cash_thresholds();
};

void TestCompany::a_new_company_starts_with_every_field_at_its_initial_value()
{
    ScriptedRandom random;
    // Nothing is scripted, and the empty call list checked after construction proves that the
    // player's starting cash is fixed, not drawn.
    random.set_strict(true);
    Company player(u"株式会社Velk"_s, u"#2196f3"_s, random, true);
    QVERIFY(random.calls().isEmpty());
    QCOMPARE(player.name, u"株式会社Velk"_s);
    QCOMPARE(player.color, u"#2196f3"_s);
    QVERIFY(player.is_player);
    QVERIFY(!player.specialty);
    QCOMPARE(player.cash, 2'000'000);
    QCOMPARE(player.building_assets, 0);
    QCOMPARE(player.stock_assets, 0);
    // Without buildings or holdings the worth is the cash alone, and the price is that worth
    // spread over 1,000 shares: 2,000,000 / 1,000 = 2,000.
    QCOMPARE(player.total_assets, 2'000'000);
    QCOMPARE(player.stock_price, 2'000);
    QCOMPARE(player.last_month_stock_price, 0);
    QCOMPARE(player.shares_outstanding, 1000);
    QCOMPARE(player.monthly_sales, 0);
    QCOMPARE(player.monthly_cost, 0);
    QCOMPARE(player.monthly_profit, 0);
    QCOMPARE(player.current_year_sales, 0);
    QCOMPARE(player.current_year_profit, 0);
    QCOMPARE(player.last_year_profit, 0);
    QVERIFY(player.parent_company == nullptr);
    QVERIFY(player.owned_shares.empty());
    QVERIFY(player.portfolio.empty());
    QVERIFY(!player.is_bankrupt);
    QCOMPARE(player.bankruptcy_count, 0);
    for (const ResourceRecord& r : player.res_stats)
        QCOMPARE(r, ResourceRecord{});
    QVERIFY(player.history.empty());
    QCOMPARE(player.current_year_profit_by_type, ByType{});
    QCOMPARE(player.current_year_sales_by_type, ByType{});
}

void TestCompany::a_rival_draws_its_starting_cash_once_and_the_player_never_data()
{
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<qint64>("assets");
    QTest::addColumn<qint64>("price");
    QTest::newRow("lowest") << 2'000'000LL << 2'000'000LL << 2'000LL;
    QTest::newRow("highest") << 8'000'000LL << 8'000'000LL << 8'000LL;
    // The price drops the fraction: 4,321,987 / 1,000 is 4,321.987 and gives 4,321.
    QTest::newRow("between") << 4'321'987LL << 4'321'987LL << 4'321LL;
}

void TestCompany::a_rival_draws_its_starting_cash_once_and_the_player_never()
{
    QFETCH(qint64, cash);
    ScriptedRandom random;
    random.set_strict(true);
    // The bounds are written as numbers here, not taken from Company's constants, so a changed
    // range makes this test fail.
    random.then_integer(2'000'000, 8'000'000, cash);
    Company rival(u"帝都建設(株)"_s, u"#f44336"_s, random);
    // The full call list is compared, so a second draw would fail here even if the cash came out
    // right.
    QCOMPARE(random.calls(), QStringList{u"integer(2000000,8000000)"_s});
    QVERIFY(random.errors().isEmpty());
    QCOMPARE(rival.cash, cash);
    QTEST(rival.total_assets, "assets");
    QTEST(rival.stock_price, "price");
}

void TestCompany::assets_and_share_price_follow_cash_buildings_and_holdings_data()
{
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<qint64>("buildings");
    QTest::addColumn<qint64>("assets");
    QTest::addColumn<qint64>("price");
    // -500,000 + 300,000 is -200,000. The worth is raised to 0, and the price of a live company
    // does not go below 1.
    QTest::newRow("negative worth floors at zero") << -500'000LL << 300'000LL << 0LL << 1LL;
    // This is the minimum price at work, not rounding: 999 / 1,000 is cut to 0 and then lifted to
    // 1, whereas 1,999,999 below gives 1,999 and not 2,000.
    QTest::newRow("below one share rounds up to 1") << 999LL << 0LL << 999LL << 1LL;
    QTest::newRow("exactly one thousand") << 1'000LL << 0LL << 1'000LL << 1LL;
    QTest::newRow("cash and buildings") << 1'500'000LL << 900'000LL << 2'400'000LL << 2'400LL;
    QTest::newRow("price truncates") << 1'999'999LL << 0LL << 1'999'999LL << 1'999LL;
    QTest::newRow("zero") << 0LL << 0LL << 0LL << 1LL;
}

void TestCompany::assets_and_share_price_follow_cash_buildings_and_holdings()
{
    QFETCH(qint64, cash);
    QFETCH(qint64, buildings);
    auto c = rival_with_cash(2'000'000);
    // The constructor has already worked out a worth from 2,000,000, so the update call is needed
    // before the new cash and buildings show in the results.
    c->cash = cash;
    c->building_assets = buildings;
    c->update_assets_and_stock();
    QTEST(c->total_assets, "assets");
    QTEST(c->stock_price, "price");
}

void TestCompany::a_bankrupt_company_reports_zero_whatever_its_cash()
{
    auto c = rival_with_cash(5'000'000);
    c->building_assets = 700'000;
    // The flag outranks the figures: 5,700,000 of cash and buildings would give a price of 5,700,
    // but both results must be 0, below even the minimum of 1 for a live company.
    c->is_bankrupt = true;
    c->update_assets_and_stock();
    QCOMPARE(c->total_assets, 0);
    QCOMPARE(c->stock_price, 0);
    QCOMPARE(c->cash, 5'000'000); // nothing else changes
}

void TestCompany::holdings_count_only_live_positive_entries()
{
    auto holder = rival_with_cash(2'000'000, u"Holder"_s);
    auto target = rival_with_cash(2'500'000, u"Target"_s);
    auto emptied = rival_with_cash(3'000'000, u"Emptied"_s);
    holder->portfolio.set(target.get(), 600);
    holder->portfolio.set(emptied.get(), 0);
    QCOMPARE(target->stock_price, 2'500);
    // 600 shares at 2,500 make 1,500,000. The entry with a count of 0 is still in the portfolio
    // but adds nothing.
    QCOMPARE(holder->calculate_stock_assets(), 1'500'000);

    holder->update_assets_and_stock();
    QCOMPARE(holder->stock_assets, 1'500'000);
    // Holdings come on top of the cash: 2,000,000 + 1,500,000.
    QCOMPARE(holder->total_assets, 3'500'000);

    // The holder is not touched here; its holding loses its value purely through the target's
    // state, so the value is worked out from the target at the moment of the call.
    target->is_bankrupt = true;
    target->update_assets_and_stock();
    QCOMPARE(holder->calculate_stock_assets(), 0);
    QCOMPARE(holder->portfolio.value(target.get()), 600); // the count stays
}

void TestCompany::a_sold_holding_stays_in_owned_shares_and_leaves_the_portfolio()
{
    auto player = rival_with_cash(2'000'000, u"P"_s);
    auto a = rival_with_cash(2'000'000, u"A"_s);
    auto b = rival_with_cash(2'000'000, u"B"_s);
    player->portfolio.set(a.get(), 100);
    player->portfolio.set(b.get(), 200);
    // Only A's side is filled in, since B's owned_shares is not looked at.
    a->owned_shares.set(player.get(), 100);

    // Selling A: 0 stays in A's owned_shares, A leaves the portfolio.
    a->owned_shares.set(player.get(), 0);
    // The two sides are treated differently on purpose of the test: set with 0 keeps an entry,
    // while remove drops it, and with it the entry's place in the order.
    player->portfolio.remove(a.get());
    QVERIFY(a->owned_shares.contains(player.get()));
    QCOMPARE(a->owned_shares.value(player.get()), 0);
    QVERIFY(!player->portfolio.contains(a.get()));

    // Buying A again puts it last.
    player->portfolio.set(a.get(), 100);
    // Portfolio entries keep the order in which they were added, and the forced sales in
    // test_distress.cpp go through them in that order.
    QCOMPARE(player->portfolio.entries().front().first, b.get());
    QCOMPARE(player->portfolio.entries().back().first, a.get());
}

void TestCompany::growth_rate_is_a_percentage_of_last_months_price_data()
{
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<double>("rate");
    // (2,100 - 2,000) / 2,000 is 5 percent. Without a positive last price there is nothing to
    // divide by, so the rate is 0.
    QTest::newRow("rise") << 2'000LL << 2'100LL << 5.0;
    QTest::newRow("fall") << 2'000LL << 1'500LL << -25.0;
    QTest::newRow("no last price") << 0LL << 2'100LL << 0.0;
    QTest::newRow("negative last price") << -3LL << 2'100LL << 0.0;
    QTest::newRow("unchanged") << 2'000LL << 2'000LL << 0.0;
    QTest::newRow("bankrupt") << 2'000LL << 0LL << -100.0;
}

void TestCompany::growth_rate_is_a_percentage_of_last_months_price()
{
    QFETCH(qint64, last);
    QFETCH(qint64, now);
    auto c = rival_with_cash(2'000'000);
    c->last_month_stock_price = last;
    // Both prices are set by hand with no update afterwards, because an update would work the
    // price out again from the company's worth.
    c->stock_price = now;
    QTEST(c->get_growth_rate(), "rate");
}

void TestCompany::archiving_a_year_moves_the_running_figures_into_history()
{
    auto c = rival_with_cash(3'000'000);
    c->current_year_sales = 450'000;
    c->current_year_profit = -12'345;
    c->current_year_profit_by_type[index_of(FacilityKey::farm)] = 7'000;
    c->current_year_sales_by_type[index_of(FacilityKey::farm)] = 8'000;
    // The year's sales and the profit by type go into the new history entry together with the
    // current worth, while the total profit goes to last_year_profit. The running figures then
    // start again from zero.
    c->archive_year(2025);

    QCOMPARE(c->history.size(), size_t(1));
    const YearRecord& y = c->history.front();
    QCOMPARE(y.year, 2025);
    QCOMPARE(y.assets, 3'000'000);
    QCOMPARE(y.sales, 450'000);
    QCOMPARE(y.profit_by_type[index_of(FacilityKey::farm)], 7'000);
    // A loss keeps its sign when it is carried over.
    QCOMPARE(c->last_year_profit, -12'345);
    QCOMPARE(c->current_year_sales, 0);
    QCOMPARE(c->current_year_profit, 0);
    QCOMPARE(c->current_year_profit_by_type, ByType{});
    QCOMPARE(c->current_year_sales_by_type, ByType{});
}

void TestCompany::history_keeps_the_last_ten_years_oldest_first()
{
    auto c = rival_with_cash(2'000'000);
    // Twelve years are archived and ten are kept, so 2025 and 2026 drop off the front and 2027
    // becomes the oldest.
    for (int year = 2025; year <= 2036; ++year)
        c->archive_year(year);
    QCOMPARE(c->history.size(), size_t(10));
    QCOMPARE(c->history.front().year, 2027);
    QCOMPARE(c->history.back().year, 2036);
}

void TestCompany::the_archived_profit_map_is_a_copy()
{
    auto c = rival_with_cash(2'000'000);
    c->current_year_profit_by_type[index_of(FacilityKey::solar)] = 35'000;
    c->archive_year(2025);
    // If the history entry shared its data with the running map, it would now read 99 instead of
    // 35,000.
    c->current_year_profit_by_type[index_of(FacilityKey::solar)] = 99;
    QCOMPARE(c->history.front().profit_by_type[index_of(FacilityKey::solar)], 35'000);
}

void TestCompany::industry_tag_follows_the_specialty_data()
{
    QTest::addColumn<int>("specialty"); // -1: none
    QTest::addColumn<QString>("tag");
    QTest::newRow("none") << -1 << u"【総合】"_s;
    QTest::newRow("solar") << index_of(FacilityKey::solar) << u"【エネルギー】"_s;
    QTest::newRow("commercial") << index_of(FacilityKey::commercial) << u"【小売・サービス】"_s;
    QTest::newRow("waterworks") << index_of(FacilityKey::waterworks) << u"【インフラ】"_s;
}

void TestCompany::industry_tag_follows_the_specialty()
{
    QFETCH(int, specialty);
    auto c = rival_with_cash(2'000'000);
    // For -1 the optional stays empty and the general tag is expected. Otherwise the tag is the
    // industry of the facility in brackets, not the facility's own name.
    if (specialty >= 0)
        c->specialty = FacilityKey(specialty);
    QTEST(c->get_industry_name(), "tag");
}

void TestCompany::report_comment_follows_profit_and_cash_thresholds_data()
{
    QTest::addColumn<qint64>("profit");
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<bool>("bankrupt");
    QTest::addColumn<QString>("comment");

    // Profit picks one of the four base lines and cash adds at most one tail. The tails begin with
    // a space, so joining the two strings gives the full text.
    const QString booming = u"【絶好調】主力が牽引し最高益。収益力強化。"_s;
    const QString steady = u"【堅調】安定収益。黒字定着。"_s;
    const QString soft = u"【軟調】コスト増が重石。利益伸び悩み。"_s;
    const QString struggling = u"【苦戦】赤字拡大。資金懸念。再建急務。"_s;
    const QString rich = u" 潤沢な資金でM&A視野。"_s;
    const QString poor = u" 財務改善が急務。"_s;

    // The rows sit on both sides of each limit: 500,000 itself is not yet booming, 0 is already
    // soft, and -200,000 itself already counts as struggling.
    QTest::newRow("profit above 500k") << 500'001LL << 10'000'000LL << false << booming;
    QTest::newRow("profit exactly 500k") << 500'000LL << 10'000'000LL << false << steady;
    QTest::newRow("profit 1") << 1LL << 10'000'000LL << false << steady;
    QTest::newRow("profit exactly 0") << 0LL << 10'000'000LL << false << soft;
    QTest::newRow("profit -199,999") << -199'999LL << 10'000'000LL << false << soft;
    QTest::newRow("profit exactly -200k") << -200'000LL << 10'000'000LL << false << struggling;
    QTest::newRow("cash above 50M") << 600'000LL << 60'000'000LL << false << booming + rich;
    // From 5,000,000 to 50,000,000, both included, no tail is added; one unit beyond either end
    // adds one.
    QTest::newRow("cash exactly 50M") << 600'000LL << 50'000'000LL << false << booming;
    QTest::newRow("cash 50M + 1") << 100LL << 50'000'001LL << false << steady + rich;
    QTest::newRow("cash exactly 5M") << 100LL << 5'000'000LL << false << steady;
    QTest::newRow("cash below 5M") << 100LL << 4'999'999LL << false << steady + poor;
    QTest::newRow("negative cash") << -300'000LL << -1LL << false << struggling + poor;
    // Bankruptcy replaces the whole text. By profit and cash alone this row would read as booming
    // and rich.
    QTest::newRow("bankrupt") << 900'000LL << 90'000'000LL << true
                              << u"【倒産】資金繰り悪化により経営破綻。整理へ。"_s;
}

void TestCompany::report_comment_follows_profit_and_cash_thresholds()
{
    QFETCH(qint64, profit);
    QFETCH(qint64, cash);
    QFETCH(bool, bankrupt);
    auto c = rival_with_cash(2'000'000);
    c->monthly_profit = profit;
    c->cash = cash;
    c->is_bankrupt = bankrupt;
    QTEST(c->get_shikiho_comment(), "comment");
}

QTEST_GUILESS_MAIN(TestCompany)
#include "test_company.moc"
