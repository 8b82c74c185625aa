#include "ui/charts/ranking_bar_chart.h"

#include "model/random.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QColor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
std::vector<ChartEntry> ranked(const QStringList& names)
{
    std::vector<ChartEntry> out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out.push_back({names[i], Money(1000 * (names.size() - i)), u"#1e88e5"_s});
    return out;
}

// The names the chart shows left of its bars, from the top.
QStringList drawn_names(const RankingBarChart& chart)
{
    const qreal plot_left = chart.chart()->plotArea().left();
    std::vector<std::pair<qreal, QString>> found;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF box = text->sceneBoundingRect();
        if (box.right() <= plot_left + 1)
            found.emplace_back(box.center().y(), text->toPlainText().remove(QChar(0x200B)));
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& [y, name] : found)
        out << name;
    return out;
}

// The names as the chart should show them: cut to its room for names, rank 1 first.
QStringList cut(const RankingBarChart& chart, const QStringList& names)
{
    const int room = std::min(RankingBarChart::NAME_WIDTH, chart.width() / 3);
    const QFontMetrics metrics(chart.name_axis()->labelsFont());
    QStringList out;
    for (const QString& name : names)
        out << metrics.elidedText(name, Qt::ElideRight, room);
    return out;
}

bool shown(RankingBarChart& chart)
{
    chart.resize(600, 400);
    chart.show();
    return QTest::qWaitForWindowExposed(&chart);
}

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
};

void TestRankingBarChart::the_drawn_names_follow_every_new_order_data()
{
    const QStringList first{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("every row moves") << first << QStringList{u"E社"_s, u"D社"_s, u"C社"_s, u"B社"_s, u"A社"_s};
    QTest::newRow("namesakes trade places")
        << QStringList{u"A社"_s, u"B社"_s, u"A社"_s, u"C社"_s, u"D社"_s}
        << QStringList{u"B社"_s, u"A社"_s, u"C社"_s, u"A社"_s, u"D社"_s};
    QTest::newRow("long names that cut alike trade places")
        << QStringList{LONG_A, u"B社"_s, LONG_B, u"C社"_s, u"D社"_s}
        << QStringList{LONG_B, u"B社"_s, u"C社"_s, LONG_A, u"D社"_s};
    QTest::newRow("a long newcomer") << first << QStringList{u"A社"_s, LONG_A, u"C社"_s, u"D社"_s, u"E社"_s};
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
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), cut(chart, before));

    chart.show_ranking(u"t"_s, u"v"_s, ranked(after));
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), cut(chart, after));
}

// Month after month a few companies climb, fall, leave and come back; the names must keep up.
void TestRankingBarChart::the_drawn_names_follow_two_years_of_reorderings()
{
    QStringList pool{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s, u"F社"_s, u"A社"_s, LONG_A, LONG_B};
    RankingBarChart chart;
    QVERIFY(shown(chart));
    Random random(7);
    for (int month = 0; month < 24; ++month) {
        for (qsizetype i = pool.size() - 1; i > 0; --i)
            pool.swapItemsAt(i, qsizetype(random.integer(0, i)));
        const QStringList shown = pool.mid(0, month % 4 == 0 ? 4 : 6);
        std::vector<ChartEntry> bars = ranked(shown);
        for (ChartEntry& bar : bars) {
            bar.value += random.integer(0, 999);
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

    chart.resize(600, 400);
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), wide);
}

QTEST_MAIN(TestRankingBarChart)
#include "test_ranking_bar_chart.moc"
