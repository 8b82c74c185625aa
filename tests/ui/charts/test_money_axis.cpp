/*
 * Checks how a chart axis turns a low and a high value into evenly spaced ticks with short
 * Japanese number labels. One table-driven test feeds spans to a new axis and compares labels,
 * spacing and both axis ends. The other keeps one axis and counts its signals as the span grows,
 * first within the top tick and then past it.
 */
#include "ui/charts/money_axis.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMoneyAxis : public QObject {
    Q_OBJECT
private slots:
    void a_span_gets_tidy_ticks_with_compact_labels_data();
    void a_span_gets_tidy_ticks_with_compact_labels();
    void unchanged_ticks_leave_the_axis_alone();
};

void TestMoneyAxis::a_span_gets_tidy_ticks_with_compact_labels_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("assets up to 1.8 oku")
        << 0.0 << 180'000'000.0 << QStringList{u"0"_s, u"5,000万"_s, u"1億"_s, u"1.5億"_s, u"2億"_s};
    // Neither end is a multiple of the 20,000,000 step, so the ticks reach outward: -30,000,000
    // goes down to -4,000万 and 70,000,000 up to 8,000万.
    QTest::newRow("gains and losses")
        << -30'000'000.0 << 70'000'000.0
        << QStringList{u"-4,000万"_s, u"-2,000万"_s, u"0"_s, u"2,000万"_s, u"4,000万"_s,
                       u"6,000万"_s, u"8,000万"_s};
    // The step is 5,000,000, or 0.05億, so two decimals are needed to keep neighbouring labels
    // different.
    QTest::newRow("a narrow span high up keeps its ticks apart")
        << 1'001'000'000.0 << 1'019'000'000.0
        << QStringList{u"10億"_s, u"10.05億"_s, u"10.1億"_s, u"10.15億"_s, u"10.2億"_s};
    QTest::newRow("nothing booked")
        << -1.0 << 1.0 << QStringList{u"-1"_s, u"0"_s, u"1"_s};
    QTest::newRow("a single value spans from zero")
        << 3'000.0 << 3'000.0
        << QStringList{u"0"_s, u"1,000"_s, u"2,000"_s, u"3,000"_s};
    QTest::newRow("near the money limit")
        << 0.0 << 1e15 << QStringList{u"0"_s, u"200兆"_s, u"400兆"_s, u"600兆"_s, u"800兆"_s,
                                      u"1,000兆"_s};
}

void TestMoneyAxis::a_span_gets_tidy_ticks_with_compact_labels()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, labels);
    MoneyAxis axis;
    axis.set_span(low, high);
    QCOMPARE(axis.tick_labels(), labels);
    // Each label stands on its own tick, the lowest on the axis's low end.
    const qreal step = axis.tick_step();
    QCOMPARE(axis.min(), axis.endValue(labels.first()));
    QCOMPARE(axis.max(), axis.endValue(labels.last()));
    for (qsizetype i = 1; i < labels.size(); ++i)
        QCOMPARE(axis.endValue(labels[i]) - axis.endValue(labels[i - 1]), step);
}

void TestMoneyAxis::unchanged_ticks_leave_the_axis_alone()
{
    MoneyAxis axis;
    axis.set_span(0, 180'000'000);
    // The spies start after the first span, so the signals of the initial labelling are not
    // counted.
    QSignalSpy categories(&axis, &QCategoryAxis::categoriesChanged);
    QSignalSpy range(&axis, &QValueAxis::rangeChanged);
    // A month later the largest value moved, but not past a tick.
    axis.set_span(0, 190'000'000);
    QCOMPARE(categories.count(), 0);
    QCOMPARE(range.count(), 0);
    // Past one: the axis is labelled anew.
    axis.set_span(0, 210'000'000);
    // Relabelling may signal more than once, so any count above zero passes. With a step of
    // 50,000,000, a high of 210,000,000 needs a top tick at 2.5億.
    QVERIFY(categories.count() > 0);
    QCOMPARE(axis.tick_labels().last(), u"2.5億"_s);
}

QTEST_MAIN(TestMoneyAxis)
#include "test_money_axis.moc"
