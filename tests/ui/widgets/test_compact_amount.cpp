/*
 * Pins down how compact_amount writes a number in Japanese units, through one table of value, step
 * and expected text that a single slot runs row by row. The rows walk up through the units 万
 * (10^4), 億 (10^8) and 兆 (10^12), then cover signs, decimals and rounding across a unit border.
 */
#include "ui/widgets/compact_amount.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCompactAmount : public QObject {
    Q_OBJECT
private slots:
    void amounts_read_in_japanese_units_data();
    void amounts_read_in_japanese_units();
};

void TestCompactAmount::amounts_read_in_japanese_units_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << 1.0 << u"0"_s;
    // A negative zero compares equal to zero but carries a sign bit, which must not show up as
    // "-0".
    QTest::newRow("negative zero") << -0.0 << 1.0 << u"0"_s;
    QTest::newRow("small") << 500.0 << 100.0 << u"500"_s;
    QTest::newRow("below a man, grouped") << 9'500.0 << 500.0 << u"9,500"_s;
    QTest::newRow("last plain amount") << 9'999.0 << 1.0 << u"9,999"_s;
    QTest::newRow("one man") << 10'000.0 << 1.0 << u"1万"_s;
    // 12,000 / 10,000 = 1.2, and the step of 2,000 is 0.2万, so one decimal is enough.
    QTest::newRow("a fraction of a man") << 12'000.0 << 2'000.0 << u"1.2万"_s;
    QTest::newRow("thousands of man, grouped") << 50'000'000.0 << 50'000'000.0 << u"5,000万"_s;
    // The step of 0.5億 would allow one decimal, but a trailing zero is dropped: "1億", not "1.0億".
    QTest::newRow("exact oku") << 100'000'000.0 << 50'000'000.0 << u"1億"_s;
    QTest::newRow("fractional oku") << 150'000'000.0 << 50'000'000.0 << u"1.5億"_s;
    QTest::newRow("tens of oku") << 1'500'000'000.0 << 500'000'000.0 << u"15億"_s;
    QTest::newRow("thousands of oku, grouped") << 120'000'000'000.0 << 20'000'000'000.0
                                               << u"1,200億"_s;
    QTest::newRow("exact cho") << 1e12 << 2e11 << u"1兆"_s;
    QTest::newRow("fractional cho") << 2.5e12 << 5e11 << u"2.5兆"_s;
    QTest::newRow("near the money limit") << 1e15 << 2e14 << u"1,000兆"_s;
    // In 兆 this is 999.999999999999. The expected text needs fewer than twelve decimals even at a
    // step of 1, while the next row still wants eight.
    QTest::newRow("just under the money limit") << 999'999'999'999'999.0 << 1.0
                                                << u"1,000兆"_s;
    QTest::newRow("whole dollars in oku") << 123'456'789.0 << 1.0 << u"1.23456789億"_s;
    QTest::newRow("negative oku") << -150'000'000.0 << 50'000'000.0 << u"-1.5億"_s;
    QTest::newRow("negative plain") << -9'500.0 << 500.0 << u"-9,500"_s;
    QTest::newRow("negative man") << -300'000.0 << 100'000.0 << u"-30万"_s;
    // Ticks close together keep the decimals that tell them apart, and no more.
    QTest::newRow("fine step") << 1'005'000'000.0 << 5'000'000.0 << u"10.05億"_s;
    // The step is 0.05億, so two decimals are allowed; 10.10 then loses its last zero.
    QTest::newRow("fine step, round tick") << 1'010'000'000.0 << 5'000'000.0 << u"10.1億"_s;
    // Rounding that reaches the next unit reads in that unit.
    QTest::newRow("rounds up into oku") << 99'999'999.0 << 1'000'000.0 << u"1億"_s;
    // 9,999.6 rounds to 10,000 at a step of 1, so the unit has to be chosen with the rounded value
    // in mind.
    QTest::newRow("rounds up into man") << 9'999.6 << 1.0 << u"1万"_s;
}

void TestCompactAmount::amounts_read_in_japanese_units()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, expected);
    QCOMPARE(compact_amount(value, step), expected);
}

QTEST_GUILESS_MAIN(TestCompactAmount)
#include "test_compact_amount.moc"
