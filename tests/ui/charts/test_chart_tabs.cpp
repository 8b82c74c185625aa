/*
 * Drives the market, industry and analysis tabs, and the ranking chart alone, and reads the
 * outcome back from the chart objects: titles, axes, bar sets, slices and notices. Many tests put
 * a small game together with add, build a tab on it, change the game and then call refresh,
 * update_graphs or update_plot to bring the tab up to date. bars_top_down and slice_labels turn
 * charts into plain lists for comparison. footprint counts Qt objects before and after a long run
 * of refreshes, to show that nothing piles up.
 */
#include "chart_fixture.h"
#include "chart_soak.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/chart_font.h"
#include "ui/charts/history_line_chart.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/charts/pie_item.h"
#include "ui/charts/profit_stack_chart.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/ranking_names.h"
#include "ui/charts/share_pie_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QComboBox>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QLabel>
#include <QGraphicsRectItem>
#include <QTest>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {
using CompanyList = std::vector<std::unique_ptr<Company>>;

// Appends a company and returns a plain pointer to it, while the list keeps ownership. The pointer
// stays valid as the list grows, since the vector moves only its unique_ptrs and not the
// companies. The totals are updated after the cash is set; a field changed later by a test is not
// in them until they are updated again.
Company* add(CompanyList& list, const QString& name, Money cash, const QString& color = u"#f44336"_s)
{
    auto company = std::make_unique<Company>();
    company->name = name;
    company->color = color;
    company->cash = cash;
    company->update_assets_and_stock();
    list.push_back(std::move(company));
    return list.back().get();
}

// The bars of a ranking chart from the top: name, value, colour.
struct Bar {
    QString name;
    qreal value;
    // Held in the form QColor::name gives, lower-case #rrggbb, so an expected colour has to be
    // written the same way to compare equal.
    QString color;
    bool operator==(const Bar&) const = default;
};

// Reads the chart back by rank. It returns an empty list when names and sets differ in number or a
// set has a value outside its own category, so a malformed chart fails the caller's comparison.
QList<Bar> bars_top_down(const RankingBarChart& chart)
{
    const QStringList names = chart.names().texts();
    const QList<QBarSet*> sets = chart.series()->barSets();
    if (names.size() != sets.size())
        return {};
    QList<Bar> out;
    for (qsizetype rank = 0; rank < sets.size(); ++rank) {
        // Categories count from the bottom of the axis, ranks from the top: of 15 bars, rank 0
        // sits in category 14 and rank 14 in category 0.
        const qsizetype category = sets.size() - 1 - rank;
        // Each set carries one bar, in its own category.
        for (qsizetype i = 0; i < sets[rank]->count(); ++i) {
            if (i != category && sets[rank]->at(i) != 0)
                return {};
        }
        out.append({names[rank], sets[rank]->at(category), sets[rank]->color().name()});
    }
    return out;
}

QStringList slice_labels(const SharePieChart& chart)
{
    QStringList out;
    for (const ChartEntry& slice : chart.pie().slices())
        out << slice.label;
    return out;
}

// Everything a refresh could leave behind: objects, series, axes, sets, slices, items.
struct Footprint {
    qsizetype objects = 0;
    qsizetype series = 0;
    qsizetype axes = 0;
    // Sums the sets of the bar series only; a line series adds to the series count and not here.
    qsizetype parts = 0;
    qsizetype items = 0;
    bool operator==(const Footprint&) const = default;
};

// Searches the tab and then each chart, because a chart is an item in its view's scene and not a
// child widget. An object reached both ways would count twice, which does no harm: only totals
// taken in the same way are compared.
Footprint footprint(const QWidget& tab)
{
    Footprint f;
    f.objects = tab.findChildren<QObject*>().size();
    for (const QChartView* view : tab.findChildren<QChartView*>()) {
        const QChart* chart = view->chart();
        f.objects += chart->findChildren<QObject*>().size();
        f.series += chart->series().size();
        f.axes += chart->axes().size();
        f.items += view->scene()->items().size();
        for (QAbstractSeries* series : chart->series()) {
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
                f.parts += bars->count();
        }
    }
    return f;
}

// QTest::toString allocates the text, and QtTest frees it after printing, so the result must come
// from there and not from a local buffer.
char* footprint_text(const Footprint& f)
{
    return QTest::toString(u"objects %1, series %2, axes %3, parts %4, items %5"_s.arg(f.objects)
                               .arg(f.series).arg(f.axes).arg(f.parts).arg(f.items));
}
}

namespace QTest {
// QCOMPARE looks for its printers in this namespace. The specialisations have to stand before the
// first comparison of these types, and they put the values into the failure message.
template <>
char* toString(const Footprint& f)
{
    return footprint_text(f);
}
template <>
char* toString(const Bar& b)
{
    return QTest::toString(u"%1 %2 %3"_s.arg(b.name).arg(b.value).arg(b.color));
}
}

class TestChartTabs : public QObject {
    Q_OBJECT
private slots:
    void charts_write_in_a_japanese_capable_family();

    void the_market_tab_ranks_assets_with_rank_one_at_the_top();
    void the_market_tab_tells_the_players_own_rank_below_the_fifteen_data();
    void the_market_tab_tells_the_players_own_rank_below_the_fifteen();
    void the_market_tab_shows_the_players_asset_composition();
    void a_player_with_nothing_gets_zero_assets_in_place_of_the_pie();
    void the_market_tab_reads_the_game_as_a_load_leaves_it();
    void company_names_stay_plain_text_in_the_charts();

    void the_industry_selector_lists_industries_in_code_point_order();
    void at_the_start_every_industry_shows_ten_empty_bars_and_no_market();
    void choosing_an_industry_redraws_its_ranking_and_shares();
    void the_industry_tab_reads_the_game_as_a_load_leaves_it();

    void the_analysis_tab_collects_data_until_the_first_year_end_data();
    void the_analysis_tab_collects_data_until_the_first_year_end();
    void the_line_mode_draws_assets_and_sales_with_one_tick_per_year();
    void the_stacked_mode_draws_each_kinds_signed_profit_with_a_legend();
    void the_analysis_tab_reads_the_game_as_a_load_leaves_it();

    void refreshes_leave_nothing_behind_data();
    void refreshes_leave_nothing_behind();

    void a_new_order_keeps_every_bar_with_its_name_data();
    void a_new_order_keeps_every_bar_with_its_name();
    void bars_are_drawn_at_the_values_of_the_latest_refresh();
};

void TestChartTabs::charts_write_in_a_japanese_capable_family()
{
    const QString family = chart_font_family();
    QVERIFY(!family.isEmpty());
    // A second call has to give the same family as the first, so that all charts agree.
    QCOMPARE(chart_font_family(), family);
    const QFont font = chart_font(12);
    // QFontInfo reports the font really in use, whereas QFont only repeats what was asked for;
    // equal names mean that no substitute was taken.
    QCOMPARE(QFontInfo(font).family(), family);
    // One kanji and one katakana character, as a font may cover one script without the other.
    QVERIFY(QFontMetrics(font).inFontUcs4(U'資'));
    QVERIFY(QFontMetrics(font).inFontUcs4(U'ゼ'));

    ChartFixture fixture = make_chart_fixture();
    MarketComparisonTab tab(*fixture.game);
    QCOMPARE(tab.ranking_chart()->chart()->titleFont().family(), family);
    QCOMPARE(tab.ranking_chart()->names().font().family(), family);
    QCOMPARE(tab.composition_chart()->chart()->titleFont().family(), family);
}

void TestChartTabs::the_market_tab_ranks_assets_with_rank_one_at_the_top()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    Company* player = add(list, u"Velk"_s, 3'000'000, u"#2196f3"_s);
    player->is_player = true;
    // R0 to R16 get 1,000,000 to 2,600,000. From the top the order is Velk, R16, Sub with
    // 2,550,000, R15 and so on down to R4, which takes the fifteenth place.
    for (int i = 0; i < 17; ++i)
        add(list, u"R%1"_s.arg(i), 1'000'000 + 100'000 * i);
    Company* sub = add(list, u"Sub"_s, 2'550'000, u"#123456"_s);
    sub->parent_company = player;
    Company* gone = add(list, u"Gone(倒産)"_s, 0, u"#999"_s);
    gone->is_bankrupt = true;

    game->player_company = player;
    MarketComparisonTab tab(*game);
    const RankingBarChart& chart = *tab.ranking_chart();
    QCOMPARE(chart.chart()->title(), u"企業価値ランキング (Top 15)"_s);
    QCOMPARE(chart.value_axis()->titleText(), u"総資産 ($)"_s);
    QVERIFY(!chart.name_axis()->truncateLabels());

    const QList<Bar> bars = bars_top_down(chart);
    QCOMPARE(bars.size(), 15);
    QCOMPARE(bars[0], (Bar{u"Velk"_s, 3'000'000, u"#2196f3"_s}));
    // Colour tells the relation to the player here: a rival added with #f44336 is drawn grey, and
    // Sub turns from #123456 to green because its parent company is the player.
    QCOMPARE(bars[1], (Bar{u"R16"_s, 2'600'000, u"#bdbdbd"_s}));
    QCOMPARE(bars[2], (Bar{u"Sub"_s, 2'550'000, u"#4caf50"_s}));
    QCOMPARE(bars[3].name, u"R15"_s);
    // The bankrupt company and the three poorest rivals fall outside the fifteen.
    QCOMPARE(bars[14].name, u"R4"_s);
    QCOMPARE(chart.value_axis()->min(), 0.0);
    QVERIFY(chart.value_axis()->max() >= 3'000'000);
}

void TestChartTabs::the_market_tab_tells_the_players_own_rank_below_the_fifteen_data()
{
    QTest::addColumn<Money>("player_assets");
    QTest::addColumn<QString>("caption"); // empty: no caption, the player has a bar
    // Twenty rivals with 1,000,000 to 2,900,000: fifteenth is 1,500,000.
    QTest::newRow("first") << Money(5'000'000) << QString();
    // R6 to R19 are richer, which makes fourteen, and R5 has exactly the same 1,500,000. The
    // player was added first, so keeping list order on a tie puts them fifteenth and R5 sixteenth.
    QTest::newRow("fifteenth, on a tie kept in list order") << Money(1'500'000) << QString();
    // Now R5 to R19 are ahead, fifteen rivals, which makes the player sixteenth of 21.
    QTest::newRow("sixteenth") << Money(1'450'000) << u"自社の順位: 第16位 / 21社中"_s;
    QTest::newRow("last") << Money(0) << u"自社の順位: 第21位 / 21社中"_s;
}

void TestChartTabs::the_market_tab_tells_the_players_own_rank_below_the_fifteen()
{
    QFETCH(Money, player_assets);
    QFETCH(QString, caption);
    const auto game = empty_game();
    CompanyList& list = game->companies;
    Company* player = add(list, u"Velk"_s, player_assets, u"#2196f3"_s);
    player->is_player = true;
    for (int i = 0; i < 20; ++i)
        add(list, u"R%1"_s.arg(i), 1'000'000 + 100'000 * i);
    game->player_company = player;
    MarketComparisonTab tab(*game);
    tab.resize(500, 700);
    // A child widget counts as visible only when its window is shown, so without this the caption
    // would read as hidden in every row.
    tab.show();
    QCOMPARE(tab.own_rank_label()->isVisible(), !caption.isEmpty());
    if (!caption.isEmpty())
        QCOMPARE(tab.own_rank_label()->text(), caption);

    // Climbing into the fifteen takes the caption away.
    player->total_assets = 10'000'000;
    tab.update_graphs();
    QVERIFY(!tab.own_rank_label()->isVisible());
}

void TestChartTabs::the_market_tab_shows_the_players_asset_composition()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    Company* player = add(list, u"Velk"_s, 1'000'000, u"#2196f3"_s);
    player->is_player = true;
    Company* target = add(list, u"帝都建設(株)"_s, 4'000'000);
    // Buildings and shares are set after add has updated the totals, so the pie has to work from
    // the single holdings.
    player->building_assets = 600'000;
    player->portfolio.set(target, 100);

    game->player_company = player;
    MarketComparisonTab tab(*game);
    const SharePieChart& pie = *tab.composition_chart();
    QCOMPARE(pie.notice(), QString());
    QCOMPARE(pie.chart()->title(), u"自社(Velk) 資産構成詳細"_s);
    // The slices come as cash, buildings, then shares, and a holding takes the name and colour of
    // the company held. The 100 shares count 400,000, or 4,000 each, and of 2,000,000 in all the
    // parts are 50, 30 and 20 percent.
    const std::vector<ChartEntry> expected = {
        {u"現金・預金"_s, 1'000'000, u"#90caf9"_s},
        {u"自社建物"_s, 600'000, u"#b39ddb"_s},
        {u"株: 帝都建設(株)"_s, 400'000, u"#f44336"_s},
    };
    QCOMPARE(pie.pie().slices(), expected);
    QCOMPARE(pie.pie().share_texts(), QStringList({u"50.0%"_s, u"30.0%"_s, u"20.0%"_s}));
    QVERIFY(pie.pie().isVisible());
    QVERIFY(!pie.chart()->legend()->isVisible());
}

void TestChartTabs::a_player_with_nothing_gets_zero_assets_in_place_of_the_pie()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    Company* player = add(list, u"Velk"_s, 1'000'000, u"#2196f3"_s);
    game->player_company = player;
    MarketComparisonTab tab(*game);
    const SharePieChart& pie = *tab.composition_chart();
    QVERIFY(pie.pie().isVisible());

    // Goes from a pie to the notice and back, because each state has to clear what the other left:
    // the notice empties the title and hides the pie, and a cash of only 10 brings the pie back
    // with one full slice.
    player->cash = -500'000;
    tab.update_graphs();
    QCOMPARE(pie.notice(), u"資産ゼロ"_s);
    QCOMPARE(pie.chart()->title(), QString());
    QVERIFY(!pie.pie().isVisible());

    player->cash = 10;
    tab.update_graphs();
    QCOMPARE(pie.notice(), QString());
    QVERIFY(pie.pie().isVisible());
    QCOMPARE(slice_labels(pie), QStringList({u"現金・預金"_s}));
    QCOMPARE(pie.pie().share_texts(), QStringList({u"100.0%"_s}));
}

void TestChartTabs::the_market_tab_reads_the_game_as_a_load_leaves_it()
{
    const auto game = empty_game();
    Company* old_player = add(game->companies, u"Old"_s, 5'000'000, u"#2196f3"_s);
    old_player->is_player = true;
    game->player_company = old_player;
    MarketComparisonTab tab(*game);

    // Companies founded later are seen.
    Company* sub = add(game->companies, u"OldSub"_s, 9'000'000);
    sub->parent_company = old_player;
    tab.refresh();
    QCOMPARE(bars_top_down(*tab.ranking_chart()).front(), (Bar{u"OldSub"_s, 9'000'000, u"#4caf50"_s}));

    // A load replaces every company and the player; the old ones outlive the check.
    CompanyList loaded;
    Company* player = add(loaded, u"New"_s, 2'000'000, u"#2196f3"_s);
    player->is_player = true;
    Company* rival = add(loaded, u"Rival"_s, 7'000'000);
    rival->parent_company = old_player; // a stale link to the old game counts for nothing
    // The exchange puts the new companies in and hands the old ones to a local list. That keeps
    // old_player alive, to which the rival's parent link still points when the tab compares it.
    const CompanyList old = std::exchange(game->companies, std::move(loaded));
    // List and player have to change together before the refresh, or the tab would draw the new
    // companies against the old player.
    game->player_company = player;
    tab.refresh();
    QCOMPARE(bars_top_down(*tab.ranking_chart()),
             QList<Bar>({{u"Rival"_s, 7'000'000, u"#bdbdbd"_s}, {u"New"_s, 2'000'000, u"#2196f3"_s}}));
    QCOMPARE(tab.composition_chart()->chart()->title(), u"自社(New) 資産構成詳細"_s);
}

void TestChartTabs::company_names_stay_plain_text_in_the_charts()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    Company* player = add(list, u"<b>Velk</b> & Co"_s, 2'000'000, u"#2196f3"_s);
    player->is_player = true;
    Company* twin = add(list, u"Twin"_s, 1'000'000);
    add(list, u"Twin"_s, 500'000);
    player->portfolio.set(twin, 100);
    // One sale in the industry the selector starts on gives the player a slice without any choice
    // being made first.
    player->current_year_sales_by_type[size_t(index_of(FacilityKey::waterworks))] = 10;

    game->player_company = player;
    MarketComparisonTab market(*game);
    const QString escaped = u"&lt;b&gt;Velk&lt;/b&gt; &amp; Co"_s;
    // The bars' names are written as typed; the axis, which measures the widest as rich text
    // to keep room for it, gets it escaped.
    QCOMPARE(market.ranking_chart()->names().texts().front(), player->name);
    // The labels run from the bottom up, so the top bar's label is the last one, while
    // names().texts() starts with it.
    QCOMPARE(market.ranking_chart()->name_axis()->categoriesLabels().last(), escaped);
    QCOMPARE(market.composition_chart()->chart()->title(), u"自社("_s + escaped + u") 資産構成詳細"_s);
    // Namesakes still get a bar each.
    QCOMPARE(market.ranking_chart()->names().texts(), QStringList({player->name, u"Twin"_s, u"Twin"_s}));
    // Two companies called Twin would fall together if bars were keyed by name; three sets show
    // that each kept its own.
    QCOMPARE(market.ranking_chart()->series()->count(), 3);

    // The pie writes its names as plain text itself.
    IndustryRankingTab industry(*game);
    QCOMPARE(slice_labels(*industry.share_chart()), QStringList{player->name});
}

void TestChartTabs::the_industry_selector_lists_industries_in_code_point_order()
{
    const auto game = empty_game();
    IndustryRankingTab tab(*game);
    QStringList items;
    for (int i = 0; i < tab.combo_ind->count(); ++i)
        items << tab.combo_ind->itemText(i);
    // Code point order puts katakana before kanji, and orders the kanji by their code and not by
    // their reading: 不 is U+4E0D, 小 U+5C0F, 林 U+6797.
    QCOMPARE(items, QStringList({u"インフラ"_s, u"エネルギー"_s, u"不動産"_s, u"小売・サービス"_s,
                                 u"林業"_s, u"水産業"_s, u"製造"_s, u"農業"_s}));
    QCOMPARE(tab.combo_ind->currentText(), u"インフラ"_s);
    QCOMPARE(tab.ranking_chart()->chart()->title(), u"インフラ 業界 売上ランキング (Top 10)"_s);
}

void TestChartTabs::at_the_start_every_industry_shows_ten_empty_bars_and_no_market()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    // All twenty tie at zero sales, so the ten bars are the first ten in list order, C0 to C9. A
    // bar of length zero still holds its row.
    for (int i = 0; i < 20; ++i)
        add(list, u"C%1"_s.arg(i), 2'000'000, RIVAL_COLORS[size_t(i)]);
    game->player_company = list[0].get();
    IndustryRankingTab tab(*game);
    for (int i = 0; i < tab.combo_ind->count(); ++i) {
        // On the first pass index 0 is already chosen and nothing changes, so that round checks
        // what the constructor drew; the later rounds check the redraw.
        tab.combo_ind->setCurrentIndex(i);
        const QList<Bar> bars = bars_top_down(*tab.ranking_chart());
        QCOMPARE(bars.size(), 10);
        QCOMPARE(bars.front(), (Bar{u"C0"_s, 0, RIVAL_COLORS[0]}));
        QCOMPARE(bars.back().name, u"C9"_s);
        QCOMPARE(tab.share_chart()->notice(), u"市場規模ゼロ"_s);
        QCOMPARE(tab.ranking_chart()->value_axis()->titleText(), u"年間売上 ($)"_s);
    }
}

void TestChartTabs::choosing_an_industry_redraws_its_ranking_and_shares()
{
    const auto game = empty_game();
    CompanyList& list = game->companies;
    // The sales add up to 210. Sorted, they run C1 60, C2 50, C3 40, C4 30, C5 20 and C0 10: the
    // first five get slices of their own, and C0 goes into the collecting slice at the end.
    const Money sales[] = {10, 60, 50, 40, 30, 20};
    for (int i = 0; i < 6; ++i) {
        Company* c = add(list, u"C%1"_s.arg(i), 2'000'000, RIVAL_COLORS[size_t(i)]);
        c->current_year_sales_by_type[size_t(index_of(FacilityKey::wind))] = sales[i];
    }
    add(list, u"Gone"_s, 0)->is_bankrupt = true;
    // With 999 this company would lead the ranking and swell the market to 1,209. Six bars and a
    // last share of 4.8% show that a bankrupt company is left out of both charts.
    list.back()->current_year_sales_by_type[size_t(index_of(FacilityKey::wind))] = 999;

    game->player_company = list[0].get();
    IndustryRankingTab tab(*game);
    // The selector starts on another industry, in which none of these companies has sales.
    QCOMPARE(tab.share_chart()->notice(), u"市場規模ゼロ"_s);
    tab.combo_ind->setCurrentText(u"エネルギー"_s);
    QCOMPARE(tab.ranking_chart()->chart()->title(), u"エネルギー 業界 売上ランキング (Top 10)"_s);
    QCOMPARE(bars_top_down(*tab.ranking_chart()).size(), 6);
    QCOMPARE(bars_top_down(*tab.ranking_chart()).front(), (Bar{u"C1"_s, 60, RIVAL_COLORS[1]}));
    const SharePieChart& pie = *tab.share_chart();
    QCOMPARE(pie.notice(), QString());
    QCOMPARE(pie.chart()->title(), u"エネルギー 市場シェア"_s);
    QCOMPARE(slice_labels(pie),
             QStringList({u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s, u"C5"_s, u"その他"_s}));
    QCOMPARE(pie.pie().slices().back().color, u"#9e9e9e"_s);
    QCOMPARE(pie.pie().share_texts().last(), u"4.8%"_s); // 10 of 210
}

void TestChartTabs::the_industry_tab_reads_the_game_as_a_load_leaves_it()
{
    const auto game = empty_game();
    add(game->companies, u"A"_s, 1)->current_year_sales_by_type[size_t(index_of(FacilityKey::farm))] = 5;
    game->player_company = game->companies[0].get();
    IndustryRankingTab tab(*game);
    tab.combo_ind->setCurrentText(u"農業"_s);
    QCOMPARE(slice_labels(*tab.share_chart()), QStringList{u"A"_s});

    CompanyList loaded;
    add(loaded, u"B"_s, 1)->current_year_sales_by_type[size_t(index_of(FacilityKey::farm))] = 7;
    // C sells nothing: it still gets a bar in the ranking but no slice in the pie.
    add(loaded, u"C"_s, 1);
    const CompanyList old = std::exchange(game->companies, std::move(loaded));
    game->player_company = game->companies[0].get();
    // The chosen industry has to survive the refresh, as B's sales appear under that one alone.
    tab.refresh();
    QCOMPARE(bars_top_down(*tab.ranking_chart()).size(), 2);
    QCOMPARE(slice_labels(*tab.share_chart()), QStringList{u"B"_s});
}

void TestChartTabs::the_analysis_tab_collects_data_until_the_first_year_end_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::newRow("lines") << false;
    QTest::newRow("stacked bars") << true;
}

void TestChartTabs::the_analysis_tab_collects_data_until_the_first_year_end()
{
    QFETCH(bool, stacked);
    // The player need not be in the game's company list, since the analysis tab is tested through
    // player_company alone. It is declared before the tab and so outlives it.
    Company player;
    const auto game = empty_game();
    game->player_company = &player;
    AnalysisTab tab(*game);
    QVERIFY(tab.rb_assets->isChecked());
    QVERIFY(!tab.rb_profit->isChecked());
    // In the lines row this changes nothing, as the button is unchecked already; in the other row
    // it switches the chart.
    tab.rb_profit->setChecked(stacked);
    // The two modes use different chart classes; their common base lets one set of checks serve
    // both.
    auto* shown = static_cast<ChartCanvas*>(tab.current_chart());
    QCOMPARE(shown, stacked ? static_cast<ChartCanvas*>(tab.stack_chart()) : tab.line_chart());
    QCOMPARE(shown->notice(), u"データ収集中..."_s);
    QCOMPARE(shown->chart()->title(), QString());
    // While the notice is up, series and axes must be hidden as well, or an empty frame would
    // stand around it.
    for (QAbstractSeries* series : shown->chart()->series())
        QVERIFY(!series->isVisible());
    for (QAbstractAxis* axis : shown->chart()->axes())
        QVERIFY(!axis->isVisible());

    // One finished year is enough to replace the notice with a chart.
    player.history.push_back({2025, 5, 6, {}});
    tab.update_plot();
    QCOMPARE(shown->notice(), QString());
    QVERIFY(!shown->chart()->title().isEmpty());
}

void TestChartTabs::the_line_mode_draws_assets_and_sales_with_one_tick_per_year()
{
    Company player;
    player.history.push_back({2025, 3'000'000, 400'000, {}});
    const auto game = empty_game();
    game->player_company = &player;
    AnalysisTab tab(*game);
    tab.show(); // legend entries count as visible only on a shown chart
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    const HistoryLineChart& chart = *tab.line_chart();
    QCOMPARE(tab.current_chart(), &chart);
    QCOMPARE(chart.chart()->title(), u"経営成績推移"_s);
    QCOMPARE(chart.money_axis()->titleText(), u"金額 ($)"_s);
    QCOMPARE(chart.year_axis()->titleText(), u"年度"_s);
    QCOMPARE(chart.assets_series()->name(), u"総資産"_s);
    QCOMPARE(chart.assets_series()->color(), QColor(u"#1976d2"_s));
    QCOMPARE(chart.assets_series()->pen().widthF(), 2.0);
    QCOMPARE(chart.sales_series()->name(), u"年間売上"_s);
    QCOMPARE(chart.sales_series()->color(), QColor(u"#fbc02d"_s));
    QCOMPARE(chart.sales_series()->pen().style(), Qt::DashLine);
    QCOMPARE(chart.assets_series()->points(), QList<QPointF>{QPointF(2025, 3'000'000)});
    QCOMPARE(chart.sales_series()->points(), QList<QPointF>{QPointF(2025, 400'000)});

    // A single year: ticks every 1 from 2025 within half a year either side.
    const QValueAxis& years = *chart.year_axis();
    // Dynamic ticks stand at the anchor plus whole intervals, so each falls on a full year. Ticks
    // spread evenly over 2024.5 to 2025.5 would land on fractions such as 2024.75.
    QCOMPARE(years.tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(years.tickAnchor(), 2025.0);
    QCOMPARE(years.tickInterval(), 1.0);
    QCOMPARE(years.min(), 2024.5);
    QCOMPARE(years.max(), 2025.5);
    QVERIFY(chart.money_axis()->max() >= 3'000'000);
    QVERIFY(chart.money_axis()->min() <= 400'000);

    player.history.push_back({2026, 3'500'000, 900'000, {}});
    tab.update_plot();
    QCOMPARE(chart.assets_series()->count(), 2);
    // The range reaches half a year past the last record, so adding 2026 moves the end from 2025.5
    // to 2026.5.
    QCOMPARE(years.max(), 2026.5);
    QStringList legend;
    for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (marker->isVisible())
            legend << marker->label();
    }
    QCOMPARE(legend, QStringList({u"総資産"_s, u"年間売上"_s}));
}

void TestChartTabs::the_stacked_mode_draws_each_kinds_signed_profit_with_a_legend()
{
    Company player;
    YearRecord loss{2025, 0, 0, {}};
    loss.profit_by_type[size_t(index_of(FacilityKey::housing))] = 100;
    loss.profit_by_type[size_t(index_of(FacilityKey::factory))] = -30;
    YearRecord gain{2026, 0, 0, {}};
    gain.profit_by_type[size_t(index_of(FacilityKey::housing))] = 50;
    gain.profit_by_type[size_t(index_of(FacilityKey::factory))] = 20;
    player.history = {loss, gain};

    const auto game = empty_game();
    game->player_company = &player;
    AnalysisTab tab(*game);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.rb_profit->setChecked(true);
    const ProfitStackChart& chart = *tab.stack_chart();
    QCOMPARE(tab.current_chart(), &chart);
    QCOMPARE(chart.chart()->title(), u"業種別 損益 (積み上げ)"_s);
    QCOMPARE(chart.money_axis()->titleText(), u"損益 ($)"_s);
    QCOMPARE(chart.year_axis()->categories(), QStringList({u"2025"_s, u"2026"_s}));
    QCOMPARE(chart.series()->barWidth(), 0.8);

    const QList<QBarSet*> sets = chart.series()->barSets();
    // Only the two kinds with a figure other than zero get a set; the rest would fill the legend
    // with empty entries.
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets[0]->label(), u"住居"_s);
    QCOMPARE(sets[1]->label(), u"工場"_s);
    QCOMPARE(sets[1]->at(0), -30.0);
    QCOMPARE(sets[1]->at(1), 20.0);
    // The comparison includes the alpha value, so the expected colour is made opaque first and
    // then set to 0.9.
    QColor factory(u"#b0bec5"_s);
    factory.setAlphaF(0.9);
    QCOMPARE(sets[1]->color(), factory);
    // Gains stack upwards and losses downwards from zero, so 2025 needs room for both 100 and -30,
    // and not just for their sum of 70.
    QCOMPARE(chart.money_axis()->min() <= -30, true);
    QCOMPARE(chart.money_axis()->max() >= 100, true);

    QStringList legend;
    for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (marker->isVisible())
            legend << marker->label();
    }
    QCOMPARE(legend, QStringList({u"住居"_s, u"工場"_s}));
    // Beside the plot, its top level with the plot's top.
    const QLegend& placed = *chart.chart()->legend();
    // The legend gets its place in a later layout pass, hence the retry; once it is beside the
    // plot, the tops are compared directly.
    QTRY_VERIFY(placed.geometry().left() > chart.chart()->plotArea().right());
    QCOMPARE(placed.geometry().top(), chart.chart()->plotArea().top());
    // Bars are centred on 0, 1 and so on, so two years take up -0.5 to 1.5, and the zero line has
    // to cross that whole width.
    QCOMPARE(chart.zero_line()->points(), QList<QPointF>({QPointF(-0.5, 0), QPointF(1.5, 0)}));
    QCOMPARE(chart.zero_line()->pen().color(), QColor(Qt::black));

    // Every kind at zero: title, axes and zero line, but no bars and no legend.
    player.history = {YearRecord{2025, 0, 0, {}}};
    tab.update_plot();
    QCOMPARE(chart.series()->count(), 0);
    QVERIFY(!chart.chart()->legend()->isVisible());
    QCOMPARE(chart.year_axis()->categories(), QStringList{u"2025"_s});
    QVERIFY(chart.zero_line()->isVisible());
}

void TestChartTabs::the_analysis_tab_reads_the_game_as_a_load_leaves_it()
{
    Company old_player;
    old_player.history.push_back({2025, 1, 1, {}});
    const auto game = empty_game();
    game->player_company = &old_player;
    AnalysisTab tab(*game);
    QCOMPARE(tab.line_chart()->notice(), QString());

    Company loaded;
    // The new player has no history, so the notice must come back; a tab holding on to the old
    // pointer would go on showing the line for 2025.
    game->player_company = &loaded;
    tab.refresh();
    QCOMPARE(tab.line_chart()->notice(), u"データ収集中..."_s);
}

void TestChartTabs::refreshes_leave_nothing_behind_data()
{
    QTest::addColumn<ChartSoak::Tab>("tab");
    QTest::newRow("market") << ChartSoak::Tab::market;
    QTest::newRow("industry") << ChartSoak::Tab::industry;
    QTest::newRow("analysis") << ChartSoak::Tab::analysis;
}

// Every refresh pattern of the run comes round many times, so a chart part left behind per
// refresh shows in the count; the memory ten thousand refreshes leave is weighed by the
// benchmarks.
void TestChartTabs::refreshes_leave_nothing_behind()
{
    QFETCH(ChartSoak::Tab, tab);
    ChartSoak soak(tab);

    // A run of changes first, so every lazily made part and cache exists.
    soak.run(0, 499);
    soak.settle();
    // Taken after the first run, because parts made on first use would otherwise look like
    // leftovers. From here on, equal counts mean that each refresh removed or reused what it
    // replaced.
    const Footprint before = footprint(soak.widget());

    // 680 is a whole number of the analysis tab's mode switches (every 17th) in pairs, so
    // the run ends in the mode it started from and the two footprints are comparable.
    soak.run(1, 680);
    soak.settle();
    QCOMPARE(footprint(soak.widget()), before);
}

namespace {
// Values and colours follow the position and not the name: five names get 5000 down to 1000. A
// name that moves therefore needs a new value and colour, and a bar left in its old state shows
// up. Colours repeat after the sixth name.
std::vector<ChartEntry> entries(const QStringList& names)
{
    static const QStringList colors = {u"#e53935"_s, u"#43a047"_s, u"#1e88e5"_s, u"#fdd835"_s,
                                       u"#8e24aa"_s, u"#00897b"_s};
    std::vector<ChartEntry> out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out.push_back({names[i], Money(1000 * (names.size() - i)), colors[i % colors.size()]});
    return out;
}

// Puts the entries into the form bars_top_down returns, in the same order from the top, so the two
// lists compare directly.
QList<Bar> expected_bars(const std::vector<ChartEntry>& entries)
{
    QList<Bar> out;
    for (const ChartEntry& entry : entries)
        out.append({entry.label, qreal(entry.value), entry.color});
    return out;
}
}

void TestChartTabs::a_new_order_keeps_every_bar_with_its_name_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QStringList five = {u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    QTest::newRow("two in the middle swap") << five
                                            << QStringList{u"A社"_s, u"C社"_s, u"B社"_s, u"D社"_s, u"E社"_s};
    QTest::newRow("first and last swap") << five
                                         << QStringList{u"E社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"A社"_s};
    QTest::newRow("all move round") << five
                                    << QStringList{u"E社"_s, u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s};
    // The first two names change places while the last three move round among themselves, so two
    // separate moves have to be carried out in one update.
    QTest::newRow("two cycles") << five
                                << QStringList{u"B社"_s, u"A社"_s, u"E社"_s, u"C社"_s, u"D社"_s};
    // F and G come in, D and E drop out, and the names that stay all shift down.
    QTest::newRow("newcomers in and out") << five
                                          << QStringList{u"F社"_s, u"A社"_s, u"G社"_s, u"B社"_s, u"C社"_s};
    // B stands once before and three times after, so a name alone cannot tell which bar is meant.
    QTest::newRow("namesakes") << five
                               << QStringList{u"B社"_s, u"B社"_s, u"A社"_s, u"B社"_s, u"C社"_s};
    // Three bars have to go, and the axis must shrink with them, to -0.5 up to 1.5.
    QTest::newRow("fewer") << five << QStringList{u"C社"_s, u"A社"_s};
}

void TestChartTabs::a_new_order_keeps_every_bar_with_its_name()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    RankingBarChart chart;
    chart.resize(600, 400);
    // Both orders go through the same chart, so the second call meets the bars of the first; a
    // fresh chart would not test the change at all.
    chart.show_ranking(u"t"_s, u"v"_s, entries(before));
    chart.show_ranking(u"t"_s, u"v"_s, entries(after));

    QCOMPARE(bars_top_down(chart), expected_bars(entries(after)));
    // The axis spans a row for each bar and no more.
    QCOMPARE(chart.name_axis()->min(), -0.5);
    QCOMPARE(chart.name_axis()->max(), qreal(after.size()) - 0.5);
}

void TestChartTabs::bars_are_drawn_at_the_values_of_the_latest_refresh()
{
    RankingBarChart chart;
    chart.resize(600, 400);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    std::vector<ChartEntry> bars = entries({u"A社"_s, u"B社"_s, u"C社"_s});
    chart.show_ranking(u"t"_s, u"v"_s, bars);
    // Lets the first values, 3000, 2000 and 1000, be laid out, so that the second call has to move
    // bars already drawn.
    QCoreApplication::processEvents();
    // Every value moves; the order and the axis's span stay, so only the values lay the bars out.
    bars[0].value = 2900;
    bars[1].value = 1200;
    bars[2].value = 300;
    chart.show_ranking(u"t"_s, u"v"_s, bars);
    QCoreApplication::processEvents();

    QMap<QString, qreal> drawn; // a bar's colour to its drawn length
    // The scene also holds rectangles that are not bars, so lengths are gathered by fill colour
    // and looked up by the bars' colours alone. Hidden rectangles and those without width are left
    // out.
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
        if (rect != nullptr && rect->isVisible() && rect->rect().width() > 0)
            drawn[rect->brush().color().name()] += rect->rect().width();
    }
    // Pixels per unit of value, taken from the longest bar. If 2900 were drawn 290 pixels wide,
    // the unit would be 0.1, and the bars for 1200 and 300 should measure 120 and 30, give or take
    // a pixel.
    const qreal unit = drawn.value(bars[0].color) / 2900;
    // With nothing drawn every length would be zero and the comparisons below would pass, so a
    // positive unit is required first.
    QVERIFY(unit > 0);
    for (const ChartEntry& bar : bars)
        QVERIFY2(qAbs(drawn.value(bar.color) - unit * qreal(bar.value)) < 1.0, qPrintable(bar.label));
}

QTEST_MAIN(TestChartTabs)
#include "test_chart_tabs.moc"
