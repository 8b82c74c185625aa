/*
 * Checks the data behind two charts: bars that rank companies by total assets, and a pie that
 * splits one player's assets into cash, buildings and shareholdings. Each test fills a list that
 * owns its companies, adjusts fields through the raw pointers `add` returns, and then builds an
 * AssetRanking or AssetComposition from them. The resulting entries are compared by label, value
 * and colour, in order. All field changes come before the chart object is built, so the tests say
 * nothing about later changes.
 */
#include "model/company.h"
#include "stats/asset_composition.h"
#include "stats/asset_ranking.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using CompanyList = std::vector<std::unique_ptr<Company>>;

// The list owns the company and the returned pointer only borrows it. It stays valid when the
// vector grows, because reallocation moves the unique_ptr and not the Company it points to.
Company* add(CompanyList& list, const QString& name, Money assets, const QString& color = u"#f44336"_s)
{
    auto company = std::make_unique<Company>();
    company->name = name;
    company->color = color;
    company->cash = assets;
    // Must follow the cash assignment: total assets and share price are derived here. Assets of
    // 2'500'000 give a price of 2'500, which the composition test relies on.
    company->update_assets_and_stock();
    list.push_back(std::move(company));
    return list.back().get();
}

QStringList labels(const std::vector<ChartEntry>& entries)
{
    QStringList out;
    for (const ChartEntry& e : entries)
        out << e.label;
    return out;
}
}

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies the rows for the
// slot of the same name without the suffix.
class TestAssetCharts : public QObject {
    Q_OBJECT
private slots:
    void the_ranking_keeps_the_fifteen_richest_largest_first();
    void equal_assets_keep_their_list_order();
    void a_bankrupt_company_is_ranked_with_zero_assets();
    void bars_mark_the_player_and_its_subsidiaries_data();
    void bars_mark_the_player_and_its_subsidiaries();
    void the_composition_lists_cash_buildings_then_holdings_in_portfolio_order();
    void parts_worth_nothing_give_no_slice_data();
    void parts_worth_nothing_give_no_slice();
    void a_player_with_negative_cash_and_nothing_else_has_zero_assets();
};

void TestAssetCharts::the_ranking_keeps_the_fifteen_richest_largest_first()
{
    CompanyList list;
    // 7 and 20 share no factor, so the 20 companies get 20 different values from 1 to 20 million
    // in shuffled order. The best fifteen therefore end at 6 million.
    for (int i = 0; i < 20; ++i)
        add(list, u"C%1"_s.arg(i), Money(1'000'000) * ((i * 7) % 20 + 1));

    // The player, C0, has the smallest assets (1 million) and still gets no reserved place among
    // the fifteen.
    const AssetRanking ranking(list, list[0].get());
    const std::vector<ChartEntry>& bars = ranking.bars();
    QCOMPARE(bars.size(), size_t(15));
    QCOMPARE(bars.front().value, 20'000'000);
    QCOMPARE(bars.back().value, 6'000'000);
    for (size_t i = 1; i < bars.size(); ++i)
        QCOMPARE_GT(bars[i - 1].value, bars[i].value);
    // (i * 7) % 20 + 1 == 20 for i = 17
    QCOMPARE(bars.front().label, u"C17"_s);
    QCOMPARE(AssetRanking::title(), u"企業価値ランキング (Top 15)"_s);
    QCOMPARE(AssetRanking::axis_label(), u"総資産 ($)"_s);
}

void TestAssetCharts::equal_assets_keep_their_list_order()
{
    CompanyList list;
    add(list, u"A"_s, 3'000'000);
    add(list, u"B"_s, 5'000'000);
    add(list, u"C"_s, 3'000'000);
    add(list, u"D"_s, 5'000'000);
    add(list, u"E"_s, 3'000'000);
    const AssetRanking ranking(list, nullptr);
    QCOMPARE(labels(ranking.bars()), QStringList({u"B"_s, u"D"_s, u"A"_s, u"C"_s, u"E"_s}));
}

void TestAssetCharts::a_bankrupt_company_is_ranked_with_zero_assets()
{
    CompanyList list;
    add(list, u"A"_s, 3'000'000);
    // Starts as the richest company, so its drop to zero comes from the bankruptcy and not from
    // its cash, which stays at 9'000'000.
    Company* gone = add(list, u"B"_s, 9'000'000);
    gone->is_bankrupt = true;
    gone->name += u"(倒産)"_s;
    gone->color = u"#999"_s;
    // The flag has to be set before this call, which recomputes the assets. B then ties with C at
    // 0 and stays ahead of it by list order.
    gone->update_assets_and_stock();
    add(list, u"C"_s, 0);

    const AssetRanking ranking(list, list[0].get());
    // The bars are grey whatever the company's own colour. That includes A: it is passed as the
    // tab's player, but its is_player flag was not set, and blue depends on that flag.
    const std::vector<ChartEntry> expected = {
        {u"A"_s, 3'000'000, u"#bdbdbd"_s},
        {u"B(倒産)"_s, 0, u"#bdbdbd"_s},
        {u"C"_s, 0, u"#bdbdbd"_s},
    };
    QCOMPARE(ranking.bars(), expected);
}

void TestAssetCharts::bars_mark_the_player_and_its_subsidiaries_data()
{
    QTest::addColumn<bool>("is_player");
    QTest::addColumn<int>("parent"); // 0 none, 1 the tab's player, 2 another company
    QTest::addColumn<bool>("tab_has_player");
    QTest::addColumn<QString>("own_color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the player") << true << 0 << true << u"#2196f3"_s << u"#2196f3"_s;
    QTest::newRow("the player, whatever its own colour") << true << 0 << true << u"#123456"_s << u"#2196f3"_s;
    QTest::newRow("a subsidiary in a colour of its own") << false << 1 << true << u"#f44336"_s << u"#4caf50"_s;
    QTest::newRow("a company owned by someone else") << false << 2 << true << u"#f44336"_s << u"#bdbdbd"_s;
    QTest::newRow("an independent rival") << false << 0 << true << u"#e91e63"_s << u"#bdbdbd"_s;
    // With no player, both the subject's parent and the tab's player are null. Two nulls must not
    // count as a match, or each independent company would be drawn as a subsidiary.
    QTest::newRow("no player known to the tab") << false << 0 << false << u"#e91e63"_s << u"#bdbdbd"_s;
}

void TestAssetCharts::bars_mark_the_player_and_its_subsidiaries()
{
    QFETCH(bool, is_player);
    QFETCH(int, parent);
    QFETCH(bool, tab_has_player);
    QFETCH(QString, own_color);
    QFETCH(QString, expected);

    CompanyList list;
    Company* player = add(list, u"P"_s, 1'000'000, u"#2196f3"_s);
    // Keeps exactly one flagged player in the list: P gives up the flag in the rows where the
    // subject carries it.
    player->is_player = !is_player;
    Company* other = add(list, u"O"_s, 1'000'000);
    // 9 million against 1 million puts the subject first, so the checks below can read its bar
    // from front().
    Company* subject = add(list, u"S"_s, 9'000'000, own_color);
    subject->is_player = is_player;
    subject->parent_company = parent == 1 ? player : parent == 2 ? other : nullptr;

    const AssetRanking ranking(list, tab_has_player ? player : nullptr);
    QCOMPARE(ranking.bars().front().label, u"S"_s);
    QCOMPARE(ranking.bars().front().color, expected);
}

void TestAssetCharts::the_composition_lists_cash_buildings_then_holdings_in_portfolio_order()
{
    CompanyList list;
    Company* player = add(list, u"Velk"_s, 0, u"#2196f3"_s);
    player->is_player = true;
    Company* second = add(list, u"大和重工業"_s, 2'500'000, u"#e91e63"_s);
    Company* first = add(list, u"帝都建設(株)"_s, 4'000'000, u"#f44336"_s);
    // Set after `add` and without another update, so the slices have to come from the current cash
    // and buildings and not from the total computed earlier.
    player->cash = 1'200'000;
    player->building_assets = 800'000;
    player->portfolio.set(second, 600);
    player->portfolio.set(first, 100);

    const AssetComposition composition(player);
    // Slices are not sorted by value: the 1'500'000 holding comes after 800'000 of buildings.
    // Holdings take the colour of the company held, while cash and buildings have fixed colours.
    const std::vector<ChartEntry> expected = {
        {u"現金・預金"_s, 1'200'000, u"#90caf9"_s},
        {u"自社建物"_s, 800'000, u"#b39ddb"_s},
        {u"株: 大和重工業"_s, 2'500 * 600, u"#e91e63"_s},
        {u"株: 帝都建設(株)"_s, 4'000 * 100, u"#f44336"_s},
    };
    QCOMPARE(composition.slices(), expected);
    QVERIFY(!composition.empty());
    QCOMPARE(composition.title(), u"自社(Velk) 資産構成詳細"_s);
}

void TestAssetCharts::parts_worth_nothing_give_no_slice_data()
{
    QTest::addColumn<Money>("cash");
    QTest::addColumn<Money>("buildings");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("target_bankrupt");
    QTest::addColumn<QStringList>("expected");

    const QString cash = u"現金・預金"_s;
    const QString buildings = u"自社建物"_s;
    const QString shares = u"株: T"_s;
    QTest::newRow("everything") << Money(10) << Money(20) << 100 << false
                                << QStringList{cash, buildings, shares};
    // A debt is dropped from the pie and is not subtracted from the other slices.
    QTest::newRow("negative cash") << Money(-500'000) << Money(20) << 100 << false
                                   << QStringList{buildings, shares};
    QTest::newRow("zero cash, zero buildings") << Money(0) << Money(0) << 100 << false
                                               << QStringList{shares};
    QTest::newRow("a holding in a bankrupt company") << Money(10) << Money(20) << 100 << true
                                                     << QStringList{cash, buildings};
    QTest::newRow("a holding with a count of 0") << Money(10) << Money(20) << 0 << false
                                                 << QStringList{cash, buildings};
}

void TestAssetCharts::parts_worth_nothing_give_no_slice()
{
    QFETCH(Money, cash);
    QFETCH(Money, buildings);
    QFETCH(int, count);
    QFETCH(bool, target_bankrupt);
    QFETCH(QStringList, expected);

    CompanyList list;
    Company* player = add(list, u"P"_s, 0);
    Company* target = add(list, u"T"_s, 3'000'000);
    player->cash = cash;
    player->building_assets = buildings;
    player->portfolio.set(target, count);
    // The price is put back after the update on purpose, since the update recomputes it. With 100
    // shares at 3'000 the holding would look worth 300'000, so the slice has to be refused because
    // of the bankruptcy itself.
    if (target_bankrupt) {
        target->is_bankrupt = true;
        target->update_assets_and_stock();
        // A stale price must not count either.
        target->stock_price = 3'000;
    }
    QCOMPARE(labels(AssetComposition(player).slices()), expected);
}

void TestAssetCharts::a_player_with_negative_cash_and_nothing_else_has_zero_assets()
{
    CompanyList list;
    Company* player = add(list, u"P"_s, 0);
    player->cash = -500'000;
    const AssetComposition composition(player);
    QVERIFY(composition.empty());
    QCOMPARE(AssetComposition::empty_text(), u"資産ゼロ"_s);
    // A null player is accepted and gives the same empty result as a player without positive
    // assets.
    QVERIFY(AssetComposition(nullptr).empty());
}

QTEST_GUILESS_MAIN(TestAssetCharts)
#include "test_asset_charts.moc"
