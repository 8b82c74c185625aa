#include "game_screen_probe.h"
#include "model/company_name.h"
#include "page_fixture.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/money_strip.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// The status line keeps the player's money in sight at every window size and name length,
// and tells the reasons behind what the month did to it.
class TestPageStatusLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void the_amounts_stay_whole_and_the_name_gives_way_data();
    void the_amounts_stay_whole_and_the_name_gives_way();
    void a_month_that_takes_money_says_why_in_the_status_line_and_the_log_data();
    void a_month_that_takes_money_says_why_in_the_status_line_and_the_log();
};

void TestPageStatusLine::initTestCase()
{
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestPageStatusLine::the_amounts_stay_whole_and_the_name_gives_way_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    const QString twenty = u"株式会社とても長い名前の会社です株式会社"_s;
    QVERIFY(twenty.size() == 20);
    const QString longest = u"株"_s.repeated(CompanyName::MAX_LENGTH);
    for (QSize size : {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
        const QByteArray tag = QByteArray::number(size.width());
        QTest::newRow(tag + " short") << size << u"株式会社Velk"_s;
        QTest::newRow(tag + " 20 full-width") << size << twenty;
        QTest::newRow(tag + " longest allowed") << size << longest;
    }
}

void TestPageStatusLine::the_amounts_stay_whole_and_the_name_gives_way()
{
    QFETCH(QSize, size);
    QFETCH(QString, name);
    PageFixture f(2'000'000, name);
    // Amounts of a game past the asset goal, in the red this month.
    f.player()->cash = -12'345'678;
    f.player()->total_assets = 1'234'567'890;
    f.player()->monthly_profit = -1'234'567;
    f.screen().update_ui();
    f.screen().setFixedSize(size);
    f.screen().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
    QApplication::processEvents();

    MoneyStrip* strip = probe(f.screen()).lbl_player_status();
    const QString amounts = u"資金: $-12,345,678 | 総資産: $1,234,567,890 | 今月収益: $-1,234,567"_s;
    QCOMPARE(strip->amounts(), amounts);
    // Drawn whole within the strip, in a size still read at a glance.
    // Drawn whole within the strip; at 1280 with a billion in assets the figures are
    // narrowed to about 0.7 of their width, and never further than two thirds.
    const int wide = QFontMetrics(strip->amounts_font()).horizontalAdvance(amounts);
    const qreal scale = strip->amounts_scale();
    QVERIFY2(wide * scale <= strip->contentsRect().width() + 0.5,
             qPrintable(u"%1 px at %2 in %3"_s.arg(wide).arg(scale).arg(strip->contentsRect().width())));
    QVERIFY2(scale >= 0.66, qPrintable(QString::number(scale)));
    QVERIFY(strip->visibleRegion().boundingRect() == strip->rect());

    const QString whole = u"【%1】"_s.arg(name);
    const QString shown = strip->shown_name();
    QVERIFY(QFontMetrics(strip->font()).horizontalAdvance(shown) <= strip->contentsRect().width());
    if (shown != whole) {
        QVERIFY(shown.contains(QChar(0x2026)));
        strip->repaint();
        QCOMPARE(strip->toolTip(), name);
    }
}

enum class MonthEvent { tax, holdings_sold, buildings_sold };

void TestPageStatusLine::a_month_that_takes_money_says_why_in_the_status_line_and_the_log_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("log"); // how the month's line in the log begins
    QTest::newRow("December's asset tax")
        << int(MonthEvent::tax) << u"資産税 $100,000 を納めました (毎年12月に総資産の5%)"_s
        << u"資産税納税: $100,000"_s;
    QTest::newRow("shares sold in the red")
        << int(MonthEvent::holdings_sold) << u"資金がマイナスのため、保有株を自動売却しました"_s
        << u"警告: 資金不足により"_s;
    QTest::newRow("buildings sold in the red")
        << int(MonthEvent::buildings_sold)
        << u"資金がマイナスのため、建物を半値で緊急売却しました"_s << u"資産売却: 1件の建物"_s;
}

void TestPageStatusLine::a_month_that_takes_money_says_why_in_the_status_line_and_the_log()
{
    QFETCH(int, event);
    QFETCH(QString, notice);
    QFETCH(QString, log);
    PageFixture f;
    switch (MonthEvent(event)) {
    case MonthEvent::tax:
        f.game().month = 11;
        break;
    case MonthEvent::holdings_sold:
        f.game().add_shares(*f.player(), *f.company(3), 100);
        f.player()->cash = -1;
        break;
    case MonthEvent::buildings_sold:
        f.build(2, 2, FacilityKey::solar, f.player());
        f.player()->cash = -100'000; // still short after the month's income
        break;
    }
    f.screen().process_month();

    MoneyStrip* strip = probe(f.screen()).lbl_player_status();
    QCOMPARE(strip->notice(), notice);
    QCOMPARE(strip->notice_color().red() > 150, true);
    QString lines = probe(f.screen()).msg_log()->toPlainText();
    QVERIFY2(lines.contains(log), qPrintable(lines));
    QCOMPARE(f.boxes(), QStringList());
}

QTEST_MAIN(TestPageStatusLine)
#include "test_page_status_line.moc"
