/*
 * Pins how amounts are written as text and how a fractional product becomes a whole amount. Each
 * test has a data function that fills a table, and Qt Test runs the function of the same name
 * without the suffix once per row. QFETCH reads the input column and QTEST compares the result
 * with the expected one.
 */
#include "model/money.h"

#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void amounts_are_written_with_dollar_and_commas_data();
    void amounts_are_written_with_dollar_and_commas();
    void products_truncate_toward_zero_data();
    void products_truncate_toward_zero();
};

void TestMoney::amounts_are_written_with_dollar_and_commas_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << u"$0"_s;
    QTest::newRow("three digits") << 999LL << u"$999"_s;
    QTest::newRow("four digits") << 1234LL << u"$1,234"_s;
    QTest::newRow("six digits") << 100000LL << u"$100,000"_s;
    QTest::newRow("seven digits") << 2000000LL << u"$2,000,000"_s;
    QTest::newRow("billion") << 1000000000LL << u"$1,000,000,000"_s;
    QTest::newRow("negative") << -1234LL << u"$-1,234"_s;
    QTest::newRow("negative small") << -5LL << u"$-5"_s;
    // The sign must not count as a digit when grouping, or a comma would land before the 5.
    QTest::newRow("negative six digits") << -500000LL << u"$-500,000"_s;
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << u"$9,223,372,036,854,775,807"_s;
    // This value has no positive counterpart in 64 bits, so a formatter cannot simply negate it
    // first.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << u"$-9,223,372,036,854,775,808"_s;
}

void TestMoney::amounts_are_written_with_dollar_and_commas()
{
    QFETCH(qint64, amount);
    QTEST(format_money(amount), "text");
}

void TestMoney::products_truncate_toward_zero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("positive fraction") << 12345.6 << 12345LL;
    // Dropping the fraction moves toward zero; flooring would give -12346.
    QTest::newRow("negative fraction") << -12345.6 << -12345LL;
    QTest::newRow("dividend") << 123456 * 0.1 << 12345LL;
    QTest::newRow("tax") << 1234567 * 0.05 << 61728LL;
    QTest::newRow("specialty farm") << 8000 * 1.0 * 1.1 * 2 << 17600LL;
    // A plain cast of NaN or of 1e30 to an integer is undefined in C++, so these rows fix the
    // results: 0 for NaN, the nearest limit for values out of range.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    QTest::newRow("huge") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("huge negative") << -1e30 << std::numeric_limits<qint64>::min();
}

void TestMoney::products_truncate_toward_zero()
{
    QFETCH(double, value);
    QTEST(money_trunc(value), "expected");
}

QTEST_GUILESS_MAIN(TestMoney)
#include "test_money.moc"
