/*
 * Checks how CompactTabWidget shares out a limited width among six titled tabs. Each row sets a
 * width and a current tab, shows the widget and judges from the tab rectangles alone which titles
 * stand whole. The current tab must be whole, and a shortened one is accepted only if its full
 * title would have overrun the width.
 */
#include "ui/widgets/compact_tab_widget.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The position in this list is also the tab index, as the tabs are added in this order.
const QStringList TITLES = {u"🏗️ 建設"_s, u"📈 会社四季報・株式"_s, u"📊 市場比較"_s,
                            u"📊 産業別シェア"_s, u"⚡ 資源・インフラ"_s, u"📈 経営分析"_s};
}

// Whole titles wherever they fit, the emoji form only for the tabs that do not.
class TestCompactTabBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void whole_titles_go_as_far_as_the_room_lasts_data();
    void whole_titles_go_as_far_as_the_room_lasts();
};

void TestCompactTabBar::initTestCase()
{
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestCompactTabBar::whole_titles_go_as_far_as_the_room_lasts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("current");
    // The right panel's width at 1280, 1366, 1600 and 1920.
    for (int width : {410, 440, 520, 630}) {
        for (int current : {0, 1, 5})
            QTest::addRow("%d px, tab %d on show", width, current) << width << current;
    }
}

void TestCompactTabBar::whole_titles_go_as_far_as_the_room_lasts()
{
    QFETCH(int, width);
    QFETCH(int, current);
    CompactTabWidget tabs;
    for (const QString& title : TITLES)
        tabs.addTab(new QWidget, title);
    // Without scroll buttons the tabs have to share the given width instead of running past it.
    tabs.setUsesScrollButtons(false);
    tabs.setElideMode(Qt::ElideRight);
    tabs.setCurrentIndex(current);
    tabs.resize(width, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QApplication::processEvents();

    QTabBar* bar = tabs.tabBar();
    const QFontMetrics fm = bar->fontMetrics();
    // A tab counts as whole when it is wider than its full title in the bar's own font.
    auto whole = [&](int i) { return bar->tabRect(i).width() > fm.horizontalAdvance(TITLES[i]); };
    QVERIFY2(whole(current), qPrintable(TITLES[current]));
    // The width taken by all tabs as drawn, the starting point for asking whether one more title
    // would fit.
    int used = 0;
    for (int i = 0; i < TITLES.size(); ++i)
        used += bar->tabRect(i).width();
    const bool all_whole = [&] {
        for (int i = 0; i < TITLES.size(); ++i) {
            if (!whole(i))
                return false;
        }
        return true;
    }();
    if (all_whole)
        return;
    for (int i = 0; i < TITLES.size(); ++i) {
        if (whole(i))
            continue;
        // Shown as its emoji, and its whole title would not have fitted beside the others.
        QVERIFY(bar->tabRect(i).width() > fm.horizontalAdvance(CompactTabBar::badge(TITLES[i])));
        // What the tab would gain by showing its title in full. With 400 used and 60 more, a width
        // of 440 justifies the short form, since 460 > 440; a width of 470 would fail the test.
        const int more = fm.horizontalAdvance(TITLES[i]) - fm.horizontalAdvance(CompactTabBar::badge(TITLES[i]));
        QVERIFY2(used + more > width,
                 qPrintable(TITLES[i] + u" would fit: %1 + %2 in %3"_s.arg(used).arg(more).arg(width)));
    }
}

QTEST_MAIN(TestCompactTabBar)
#include "test_compact_tab_bar.moc"
