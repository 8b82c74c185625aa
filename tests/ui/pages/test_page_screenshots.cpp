#include "dark_desktop_palette.h"
#include "game_screen_probe.h"
#include "model/random.h"
#include "recording_music.h"
#include "ui/charts/analysis_tab.h"
#include "ui/pages/ending_screen.h"
#include "ui/widgets/font_fallbacks.h"
#include "ui/widgets/game_palette.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/title_screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Writes pictures of the title page and of every tab of a game page two years into play
// (and of a rich one five years in, short of the asset goal, for big amounts on the chart
// axes), the analysis tab in both modes, at the common desktop sizes, for a look by eye;
// runs only when CORVANE_SCREENSHOT_DIR names a folder (e.g. under Xvfb).
class TestPageScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void the_pages_at_each_size_data();
    void the_pages_at_each_size();

private:
    void grab(QWidget& widget, const QString& name);
    QString dir_;
};

void TestPageScreenshots::initTestCase()
{
    install_font_fallbacks();
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestPageScreenshots::init()
{
    dir_ = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (dir_.isEmpty())
        QSKIP("CORVANE_SCREENSHOT_DIR is not set");
    QDir().mkpath(dir_);
}

void TestPageScreenshots::grab(QWidget& widget, const QString& name)
{
    QTest::qWait(50);
    QVERIFY(widget.grab().save(QDir(dir_).filePath(name)));
}

void TestPageScreenshots::the_pages_at_each_size_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Money>("cash");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("dark");
    const QString velk = u"株式会社Velk"_s;
    for (QSize size : {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
        const QString tag = u"%1x%2"_s.arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(tag)) << size << velk << Money(10'000'000) << 26 << false;
        QTest::newRow(qPrintable(tag + u" rich"_s))
            << size << velk << Money(600'000'000) << 62 << false;
    }
    QTest::newRow("1366x768 long name") << QSize(1366, 768)
                                        << QString(u"株式会社とても長い名前の会社"_s).repeated(5)
                                        << Money(10'000'000) << 26 << false;
    QTest::newRow("1366x768 dark desktop") << QSize(1366, 768) << velk << Money(10'000'000) << 26
                                           << true;
}

void TestPageScreenshots::the_pages_at_each_size()
{
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(Money, cash);
    QFETCH(int, months);
    QFETCH(bool, dark);
    // The desktop's palette comes first, then the game's own over it, as at start.
    QApplication::setPalette(dark ? dark_desktop_palette() : QPalette());
    use_game_palette();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');

    RecordingMusic music;
    TitleScreen title(music);
    title.resize(size);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    grab(title, u"%1_title.png"_s.arg(tag));
    title.combo_diff()->showPopup();
    QTest::qWait(100);
    if (QWidget* popup = title.combo_diff()->view()->window())
        grab(*popup, u"%1_title_popup.png"_s.arg(tag));
    title.combo_diff()->hidePopup();
    title.hide();

    GameScreen page(name, cash, nullptr, std::make_unique<Random>(11));
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.set_speed(10.0);
    page.stop_game();
    for (int month = 0; month < months; ++month)
        page.process_month();
    for (int i = 0; i < probe(page).tabs()->count(); ++i) {
        probe(page).tabs()->setCurrentIndex(i);
        grab(page, u"%1_tab%2.png"_s.arg(tag).arg(i));
        // The lower part of a tab that scrolls.
        if (auto* scroll = probe(page).tabs()->currentWidget()->findChild<QScrollArea*>()) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            grab(page, u"%1_tab%2_end.png"_s.arg(tag).arg(i));
        }
    }
    auto* analysis = page.findChild<AnalysisTab*>();
    probe(page).tabs()->setCurrentWidget(analysis);
    analysis->rb_profit->setChecked(true);
    grab(page, u"%1_analysis_stacked.png"_s.arg(tag));

    // Each chart whole at the size the page gives it, also where its tab scrolls.
    auto* market = page.findChild<MarketComparisonTab*>();
    probe(page).tabs()->setCurrentWidget(market);
    grab(*market->ranking_chart(), u"%1_chart_asset_ranking.png"_s.arg(tag));
    auto* industry = page.findChild<IndustryRankingTab*>();
    probe(page).tabs()->setCurrentWidget(industry);
    grab(*industry->ranking_chart(), u"%1_chart_industry_ranking.png"_s.arg(tag));

    // The credits of this game, as they start and a few seconds into the roll.
    EndingScreen credits(u"GAME CLEAR"_s, u"全ての勝利条件を達成しました！"_s,
                         page.game().player_company, 12, {});
    credits.resize(size);
    grab(credits, u"%1_credits_start.png"_s.arg(tag));
    QTest::qWait(4000);
    grab(credits, u"%1_credits_rolling.png"_s.arg(tag));
}

QTEST_MAIN(TestPageScreenshots)
#include "test_page_screenshots.moc"
