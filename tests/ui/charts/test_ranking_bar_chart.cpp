#include "ui/charts/ranking_bar_chart.h"

#include <QChart>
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
            found.emplace_back(box.center().y(), text->toPlainText());
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& [y, name] : found)
        out << name;
    return out;
}
}

class TestRankingBarChart : public QObject {
    Q_OBJECT
private slots:
    void the_drawn_names_follow_every_new_order_data();
    void the_drawn_names_follow_every_new_order();
};

void TestRankingBarChart::the_drawn_names_follow_every_new_order_data()
{
    QTest::addColumn<QStringList>("after");
    QTest::newRow("first and last swap") << QStringList{u"E社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"A社"_s};
    QTest::newRow("a newcomer at the bottom")
        << QStringList{u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"F社"_s};
    QTest::newRow("a newcomer at the top") << QStringList{u"F社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s};
    QTest::newRow("the middle moves round")
        << QStringList{u"A社"_s, u"D社"_s, u"B社"_s, u"C社"_s, u"E社"_s};
}

// The rows at the axis's ends name its range, and a rename there is drawn by a later layout.
void TestRankingBarChart::the_drawn_names_follow_every_new_order()
{
    QFETCH(QStringList, after);
    RankingBarChart chart;
    chart.resize(600, 400);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.show_ranking(u"t"_s, u"v"_s, ranked({u"A社"_s, u"B社"_s, u"C社"_s, u"D社"_s, u"E社"_s}));
    QCoreApplication::processEvents();

    chart.show_ranking(u"t"_s, u"v"_s, ranked(after));
    QCoreApplication::processEvents();
    QCOMPARE(drawn_names(chart), after);
}

QTEST_MAIN(TestRankingBarChart)
#include "test_ranking_bar_chart.moc"
