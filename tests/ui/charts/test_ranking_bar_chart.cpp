/*
 * Puts rankings into a bar chart and checks that the names, bars and tick marks it draws agree
 * with the entries given. The helpers build entries from a list of names, read the drawn names
 * back from top to bottom, and work out how each name should look once cut to the room available.
 * The tests share one order of calls: expose the window, show a ranking, process events, and only
 * then read positions, names or pixels. Several show a second ranking or resize the same chart, so
 * that anything left from the earlier state would turn up as a mismatch.
 */
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/ranking_names.h"

#include "model/random.h"

#include <QCategoryAxis>
#include <QChart>
#include <QColor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <cmath>
#include <QGraphicsRectItem>
#include <QMap>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Values fall by 1000 from one name to the next, so the list order is the ranking: five names get
// 5000, 4000, 3000, 2000 and 1000.
std::vector<ChartEntry> ranked(const QStringList& names)
{
    std::vector<ChartEntry> out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out.push_back({names[i], Money(1000 * (names.size() - i)), u"#1e88e5"_s});
    return out;
}

// The names the chart writes left of its bars, from the top, as its paint writes them.
QStringList drawn_names(const RankingBarChart& chart)
{
    const qreal plot_left = chart.chart()->plotArea().left();
    std::vector<std::pair<qreal, QString>> found;
    for (const RankingNames::Drawn& name : chart.names().drawn()) {
        if (name.box.right() <= plot_left + 1)
            found.emplace_back(name.box.center().y(), name.text);
    }
    // Sorting by vertical centre gives the order seen on screen, whatever order drawn() returns
    // the names in.
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& [y, name] : found)
        out << name;
    return out;
}

// The names as the chart should show them: cut to its room for names, rank 1 first.
QStringList cut(const RankingBarChart& chart, const QStringList& names)
{
    // At a width of 600 a third is 200 and at 390 it is 130; NAME_WIDTH caps either one. This has
    // to match the chart's own limit, or the expected names are cut at a different place.
    const int room = std::min(RankingBarChart::NAME_WIDTH, chart.width() / 3);
    const QFontMetrics metrics(chart.names().font());
    QStringList out;
    for (const QString& name : names)
        out << metrics.elidedText(name, Qt::ElideRight, room);
    return out;
}

// Returns the result instead of verifying it here, because a failed QVERIFY would leave only this
// helper and let the test run on. Callers wrap the call in QVERIFY.
bool shown(RankingBarChart& chart)
{
    chart.resize(600, 400);
    chart.show();
    return QTest::qWaitForWindowExposed(&chart);
}

// LONG_A is the whole beginning of LONG_B, so the two read the same once both are cut before the
// last two characters.
const QString LONG_A = u"東西南北総合エネルギー開発ホールディングス株式会社"_s;
const QString LONG_B = u"東西南北総合エネルギー開発ホールディングス株式会社第二"_s;
}

class TestRankingBarChart : public QObject {
    Q_OBJECT
private slots:
    void the_drawn_names_follow_every_new_order_data();
    void the_drawn_names_follow_every_new_order();
    void the_drawn_names_follow_two_years_of_reorderings();
    void the_drawn_names_are_cut_anew_after_a_resize();
    void every_name_stands_beside_its_bar_in_the_axis_font();
    void a_tick_marks_every_row_boundary_data();
    void a_tick_marks_every_row_boundary();
};

void TestRankingBarChart::the_drawn_names_follow_every_new_order_data()
{
    const QStringList first{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("every row moves") << first << QStringList{u"E社"_s, u"D社"_s, u"C社"_s, u"B社"_s, u"A社"_s};
    // Two rows carry the same label, so a name does not identify a row: A社 moves from rows 1 and 3
    // to rows 2 and 4.
    QTest::newRow("namesakes trade places")
        << QStringList{u"A社"_s, u"B社"_s, u"A社"_s, u"C社"_s, u"D社"_s}
        << QStringList{u"B社"_s, u"A社"_s, u"C社"_s, u"A社"_s, u"D社"_s};
    QTest::newRow("long names that cut alike trade places")
        << QStringList{LONG_A, u"B社"_s, LONG_B, u"C社"_s, u"D社"_s}
        << QStringList{LONG_B, u"B社"_s, u"C社"_s, LONG_A, u"D社"_s};
    QTest::newRow("a long newcomer") << first << QStringList{u"A社"_s, LONG_A, u"C社"_s, u"D社"_s, u"E社"_s};
    // The row count drops from five to four, so the remaining names move to new heights as well as
    // new ranks.
    QTest::newRow("one company fewer") << first << QStringList{u"B社"_s, u"A社"_s, u"C社"_s, u"D社"_s};
    QTest::newRow("first and last swap") << first << QStringList{u"E社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"A社"_s};
    QTest::newRow("a newcomer at the bottom")
        << first << QStringList{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"F社"_s};
    QTest::newRow("a newcomer at the top") << first << QStringList{u"F社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    QTest::newRow("the middle moves round")
        << first << QStringList{u"A社"_s, u"D社"_s, u"B社"_s, u"C社"_s, u"E社"_s};
}

// The rows at the axis's ends name its range, and a rename there is drawn by a later layout.
void TestRankingBarChart::the_drawn_names_follow_every_new_order()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    RankingBarChart chart;
    QVERIFY(shown(chart));
    chart.show_ranking(u"t"_s, u"v"_s, ranked(before));
    // Lets pending layout and paint events run, so the names are read after the chart has settled.
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), cut(chart, before));

    chart.show_ranking(u"t"_s, u"v"_s, ranked(after));
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), cut(chart, after));
}

// Month after month a few companies climb, fall, leave and come back; the names must keep up.
void TestRankingBarChart::the_drawn_names_follow_two_years_of_reorderings()
{
    // A社 is listed twice so that namesakes can appear in the same month.
    QStringList pool{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s, u"F社"_s, u"A社"_s, LONG_A, LONG_B};
    RankingBarChart chart;
    QVERIFY(shown(chart));
    Random random(7);
    for (int month = 0; month < 24; ++month) {
        // Shuffles in place from the last entry down, swapping each with one at or before it. The
        // pool is not reset, so every month starts from the previous month's order.
        for (qsizetype i = pool.size() - 1; i > 0; --i)
            pool.swapItemsAt(i, qsizetype(random.integer(0, i)));
        // Months 0, 4, 8 and so on show four names and the others six, so rows are both removed
        // and added along the way.
        const QStringList shown = pool.mid(0, month % 4 == 0 ? 4 : 6);
        std::vector<ChartEntry> bars = ranked(shown);
        for (ChartEntry& bar : bars) {
            // The extra is at most 999, less than the 1000 between neighbours, so the order holds:
            // 5000 + 0 still beats 4000 + 999.
            bar.value += random.integer(0, 999);
            // The hue depends only on the label's length, so A社 and B社 both get 2 * 37 = 74 and
            // different companies can share a colour.
            bar.color = QColor::fromHsv(int(bar.label.size() * 37 % 360), 200, 200).name();
        }
        chart.show_ranking(u"t"_s, u"v"_s, bars);
        QCoreApplication::processEvents();
        QCOMPARE(drawn_names(chart), cut(chart, shown));
    }
}

void TestRankingBarChart::the_drawn_names_are_cut_anew_after_a_resize()
{
    const QStringList names{LONG_A, u"B社"_s, LONG_B, u"C社"_s};
    RankingBarChart chart;
    QVERIFY(shown(chart));
    chart.show_ranking(u"t"_s, u"v"_s, ranked(names));
    QCoreApplication::processEvents();
    const QStringList wide = drawn_names(chart);
    QCOMPARE(wide, cut(chart, names));

    chart.resize(390, 400);
    QCoreApplication::processEvents();
    const QStringList narrow = drawn_names(chart);
    QCOMPARE(narrow, cut(chart, names));
    QVERIFY(narrow != wide); // less room: the long names are cut shorter

    // Back at the first width the names must equal the first reading, which fails if they were cut
    // again from the shortened text instead of the full names.
    chart.resize(600, 400);
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), wide);
}

// The names stand where the axis wrote its labels: right-aligned a little left of the plot,
// each centred on its own bar.
void TestRankingBarChart::every_name_stands_beside_its_bar_in_the_axis_font()
{
    RankingBarChart chart;
    QVERIFY(shown(chart));
    std::vector<ChartEntry> bars = ranked({u"A社"_s, LONG_A, u"C社"_s, u"D社"_s});
    // Each rank needs a colour of its own, since the colour is the key that later finds the bar
    // belonging to a name.
    const QStringList colors{u"#e53935"_s, u"#43a047"_s, u"#1e88e5"_s, u"#fdd835"_s};
    for (size_t rank = 0; rank < bars.size(); ++rank)
        bars[rank].color = colors[qsizetype(rank)];
    chart.show_ranking(u"t"_s, u"v"_s, bars);
    QCoreApplication::processEvents();

    QCOMPARE(chart.names().font(), chart.name_axis()->labelsFont());
    QMap<QString, QRectF> drawn_bars; // colour to the bar's box
    // The scene holds other items too, so only visible rectangles with some width are taken as
    // bars.
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
        if (rect != nullptr && rect->isVisible() && rect->rect().width() > 0)
            drawn_bars[rect->brush().color().name()] = rect->sceneBoundingRect();
    }
    const std::vector<RankingNames::Drawn> names = chart.names().drawn();
    // Also keeps the indexing below in range, as a failed comparison ends the test. The loop
    // expects drawn() to list the names by rank.
    QCOMPARE(qsizetype(names.size()), colors.size());
    const qreal plot_left = chart.chart()->plotArea().left();
    for (qsizetype rank = 0; rank < colors.size(); ++rank) {
        const QRectF box = names[size_t(rank)].box;
        const QRectF bar = drawn_bars.value(colors[rank]);
        QVERIFY2(qAbs(box.center().y() - bar.center().y()) <= 1, qPrintable(names[size_t(rank)].text));
        // With the plot's left edge at 200, a name must end after 194 and no later than 196.5.
        QVERIFY(box.right() <= plot_left - 3.5 && box.right() > plot_left - 6);
        QVERIFY(box.left() >= 0);
    }
}

void TestRankingBarChart::a_tick_marks_every_row_boundary_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QStringList five{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    // An empty first list means that no earlier ranking is shown, so the ticks are checked on a
    // fresh chart.
    QTest::newRow("five") << QStringList() << five;
    QTest::newRow("five, then three") << five << QStringList{u"C社"_s, u"A社"_s, u"B社"_s};
    QTest::newRow("three, then five") << QStringList{u"C社"_s, u"A社"_s, u"B社"_s} << five;
}

// Left of the plot, in the room the axis keeps, the only marks are the ticks: one at each
// boundary of the rows, the top and bottom edges included.
void TestRankingBarChart::a_tick_marks_every_row_boundary()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    RankingBarChart chart;
    QVERIFY(shown(chart));
    if (!before.isEmpty()) {
        chart.show_ranking(u"t"_s, u"v"_s, ranked(before));
        QCoreApplication::processEvents();
    }
    chart.show_ranking(u"t"_s, u"v"_s, ranked(after));
    QCoreApplication::processEvents();

    const QImage image = chart.grab().toImage();
    const QRectF plot = chart.chart()->plotArea();
    // Two pixels left of the plot the column crosses the ticks but misses the names, which end at
    // least 3.5 pixels away.
    const int x = int(std::floor(plot.left())) - 2;
    QList<int> marks; // the last row of each run of marked pixels
    // Scans three pixels past both ends to catch the edge ticks. A tick may cover several pixel
    // rows, so adjoining ones count once: marked rows 40, 41 and 90 give the marks 41 and 90.
    for (int y = int(plot.top()) - 3; y <= int(plot.bottom()) + 3; ++y) {
        if (image.pixelColor(x, y) != QColor(Qt::white) && (marks.isEmpty() || marks.last() != y - 1))
            marks << y;
        else if (image.pixelColor(x, y) != QColor(Qt::white))
            marks.last() = y;
    }
    // Rows have one boundary more than their number, so five rows need six marks. This check also
    // keeps marks[k] in range below.
    QCOMPARE(marks.size(), after.size() + 1);
    // Boundaries are evenly spaced: a plot 300 high with five rows has them 0, 60, 120, 180, 240
    // and 300 below its top, each allowed one pixel of rounding.
    const qreal row = plot.height() / qreal(after.size());
    for (qsizetype k = 0; k <= after.size(); ++k)
        QVERIFY(qAbs(qreal(marks[k]) - (plot.top() + qreal(k) * row)) <= 1);
}

QTEST_MAIN(TestRankingBarChart)
#include "test_ranking_bar_chart.moc"
