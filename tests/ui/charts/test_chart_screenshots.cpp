/*
 * Builds a game from the chart fixture, shows each of the three chart tabs at a fixed size and
 * saves what it draws as PNG files. init sets dir_ before each test, and grab builds its paths
 * from it. Between pictures the tests switch modes or change the game, calling refresh after a
 * change of data. No image is compared; grab checks that the window appeared and the file was
 * written.
 */
#include "chart_fixture.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"

#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Writes pictures of the chart tabs for a look by eye; runs only when
// CORVANE_SCREENSHOT_DIR names a folder (e.g. under Xvfb).
class TestChartScreenshots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void the_tabs_of_a_game_some_years_old();
    void the_tabs_at_the_start_of_a_game();

private:
    void grab(QWidget& widget, const QString& name);
    QString dir_;
};

void TestChartScreenshots::init()
{
    dir_ = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    // A skip raised in init also skips the test function that would have followed.
    if (dir_.isEmpty())
        QSKIP("CORVANE_SCREENSHOT_DIR is not set");
    QDir().mkpath(dir_);
}

void TestChartScreenshots::grab(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Exposed means the window system shows the window; the short wait runs the event loop so
    // pending layout and painting can finish.
    QTest::qWait(50);
    QVERIFY(widget.grab().save(QDir(dir_).filePath(name)));
}

void TestChartScreenshots::the_tabs_of_a_game_some_years_old()
{
    ChartFixture fixture = make_chart_fixture(22, 4);
    // Tags and an ampersand in a name show in the picture whether it is drawn as typed or read as
    // markup.
    fixture.companies[2]->name = u"<b>大和</b> & Co"_s;

    MarketComparisonTab market(*fixture.game);
    market.resize(600, 800);
    grab(market, u"market.png"_s);

    IndustryRankingTab industry(*fixture.game);
    industry.resize(600, 840);
    industry.combo_ind->setCurrentText(u"エネルギー"_s);
    grab(industry, u"industry.png"_s);

    AnalysisTab analysis(*fixture.game);
    analysis.resize(520, 440);
    grab(analysis, u"analysis_lines.png"_s);
    analysis.rb_profit->setChecked(true);
    grab(analysis, u"analysis_stacked.png"_s);

    fixture.player->history.resize(1);
    analysis.refresh();
    grab(analysis, u"analysis_stacked_one_year.png"_s);
    // The one year left now has no profit or loss of any kind, so the stack has nothing to draw.
    fixture.player->history[0].profit_by_type = {};
    analysis.refresh();
    grab(analysis, u"analysis_stacked_all_zero.png"_s);
    analysis.rb_assets->setChecked(true);
    grab(analysis, u"analysis_lines_one_year.png"_s);
}

void TestChartScreenshots::the_tabs_at_the_start_of_a_game()
{
    ChartFixture fixture = make_chart_fixture(20, 0);
    for (auto& company : fixture.companies)
        company->current_year_sales_by_type = {};
    // Negative cash, no buildings and no shares leave the composition pie without a slice.
    fixture.player->cash = -10;
    fixture.player->building_assets = 0;
    fixture.player->portfolio.clear();

    MarketComparisonTab market(*fixture.game);
    market.resize(600, 800);
    grab(market, u"market_empty.png"_s);

    IndustryRankingTab industry(*fixture.game);
    industry.resize(600, 840);
    grab(industry, u"industry_empty.png"_s);

    AnalysisTab analysis(*fixture.game);
    analysis.resize(520, 440);
    grab(analysis, u"analysis_empty.png"_s);
}

QTEST_MAIN(TestChartScreenshots)
#include "test_chart_screenshots.moc"
