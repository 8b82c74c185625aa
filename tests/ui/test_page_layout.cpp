/*
 * Checks that the ranking charts on two tabs of the game page draw each name once, uncut and clear
 * of its neighbours at three window sizes. The data slot crosses the sizes with a tab index; the
 * test slot builds a fresh page per row, shows it, picks the chart for that tab and reads the
 * drawn texts back from its scene. Those texts are compared with the categories of the name axis,
 * then their rectangles with the view and with one another.
 */
#include "model/company.h"
#include "page_fixture.h"
#include "ui/industry_ranking_tab.h"
#include "ui/market_comparison_tab.h"
#include "ui/ranking_bar_chart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace {

const QList<QSize> SIZES = {{1366, 768}, {1600, 900}, {1920, 1080}};

QString size_tag(QSize size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// A page at a fixed window size, shown and laid out.
void show_at(QWidget& page, QSize size)
{
    page.setFixedSize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Works off the events still queued after exposure, so that the layout has settled before a
    // caller measures anything.
    QApplication::processEvents();
}

// The names a ranking chart writes beside its bars, as they stand on the screen.
struct ShownName {
    QString text;
    QRectF rect; // in the chart view's coordinates
};

QList<ShownName> shown_names(RankingBarChart& chart)
{
    // Names are told from the chart's other texts by place alone: a text counts if it ends at the
    // plot's left edge or before it.
    const qreal plot_left = chart.chart()->plotArea().left();
    QList<ShownName> out;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        // mapFromScene gives whole-pixel points, so an edge can shift by a fraction; the extra 1
        // in the test below absorbs that.
        const QRectF rect = chart.mapFromScene(text->sceneBoundingRect()).boundingRect();
        if (rect.right() <= plot_left + 1)
            out.append({text->toPlainText(), rect});
    }
    return out;
}

} // namespace

// How the game page holds up at the common desktop sizes.
class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void every_ranking_bar_carries_its_own_readable_name_data();
    void every_ranking_bar_carries_its_own_readable_name();
};

void TestPageLayout::initTestCase()
{
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestPageLayout::every_ranking_bar_carries_its_own_readable_name_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("tab");
    for (QSize size : SIZES) {
        // The last value is the tab index: 2 makes the test slot read the chart of market_tab, 3
        // that of industry_tab.
        QTest::addRow("asset ranking %s", qPrintable(size_tag(size))) << size << 2;
        QTest::addRow("industry ranking %s", qPrintable(size_tag(size))) << size << 3;
    }
}

void TestPageLayout::every_ranking_bar_carries_its_own_readable_name()
{
    QFETCH(QSize, size);
    QFETCH(int, tab);
    PageFixture f;
    // A name far longer than the column of names, on a company that ranks.
    f.company(3)->name = u"株式会社とても長い名前の会社"_s.repeated(5);
    f.company(3)->total_assets = 50'000'000;
    show_at(f.screen(), size);
    f.screen().tabs->setCurrentIndex(tab);
    QApplication::processEvents();

    RankingBarChart* chart = tab == 2 ? f.screen().market_tab->ranking_chart()
                                      : f.screen().industry_tab->ranking_chart();
    // The axis holds its categories as HTML, so they are reduced to plain text before they can
    // match the drawn items.
    QStringList expected;
    for (const QString& category : chart->name_axis()->categories())
        expected << QTextDocumentFragment::fromHtml(category).toPlainText();
    QCOMPARE(expected.size(), tab == 2 ? 15 : 10);

    const QList<ShownName> names = shown_names(*chart);
    QStringList shown;
    for (const ShownName& name : names)
        shown << name.text;
    // Scene order need not be bar order, so both lists are sorted; a missing or doubled name still
    // fails. The names list stays unsorted, which keeps each text with its rectangle.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(chart->rect().contains(names[i].rect.toAlignedRect()),
                 qPrintable(names[i].text + u" is cut"_s));
        // Starting at i + 1 tests each pair once; rectangles that only touch do not intersect.
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QVERIFY2(!names[i].rect.intersects(names[j].rect),
                     qPrintable(names[i].text + u" overlaps "_s + names[j].text));
    }
}

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
