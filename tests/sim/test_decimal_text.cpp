/*
 * Holds write_decimal to the text that std::to_chars gives for the same number. A table covers
 * chosen values and the ends of the 64-bit range, and a sweep covers the places where a number
 * gains a digit. Both compare the bytes between the start and the returned end pointer.
 */
#include "sim/decimal_text.h"

#include <QTest>
#include <charconv>
#include <limits>

// The simulator's CSV numbers must read exactly as the standard library writes them.
class TestDecimalText : public QObject {
    Q_OBJECT

private slots:
    void matches_to_chars_data()
    {
        QTest::addColumn<qint64>("value");
        constexpr qint64 MIN = std::numeric_limits<qint64>::min();
        constexpr qint64 MAX = std::numeric_limits<qint64>::max();
        const struct {
            const char* name;
            qint64 value;
        } rows[] = {
            {"zero", 0},           {"one digit", 7},          {"ten", 10},
            {"two digits", 99},    {"a hundred", 100},        {"odd length", 12345},
            {"even length", 123456}, {"a power of ten", 1'000'000'000},
            {"minus one", -1},     {"minus two digits", -42}, {"minus odd length", -100'000'001},
            {"largest of 32 bits", 4'294'967'295}, {"past 32 bits", 4'294'967'296},
            {"minus past 32 bits", -4'294'967'296},
            {"largest", MAX},      {"smallest", MIN},         {"one above smallest", MIN + 1},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.value;
    }

    void matches_to_chars()
    {
        QFETCH(qint64, value);
        char expected[32];
        const char* expected_end = std::to_chars(std::begin(expected), std::end(expected), value).ptr;
        // Written into the middle of a buffer, so a byte before or after would show.
        char written[48];
        // No decimal number contains '#', so a changed byte on either side of the text is sure to
        // be noticed.
        std::memset(written, '#', sizeof written);
        char* const at = written + 8;
        char* const end = write_decimal(at, value);
        QVERIFY(end - at <= decimal_text::MAX_BYTES);
        QCOMPARE(QByteArray(at, end - at), QByteArray(expected, expected_end - expected));
        QCOMPARE(written[7], '#');
        // The byte at the returned end must be untouched: the text gets no closing NUL, and the
        // caller goes by the pointer.
        QCOMPARE(*end, '#');
    }

    void every_width_and_the_next_power_of_ten()
    {
        qint64 value = 9;
        for (int digits = 1; digits <= 18; ++digits, value = value * 10 + 9) {
            // With value at 99 this tries 99, 100, -99 and -100, the last number of one width and
            // the first of the next, with both signs.
            for (const qint64 v : {value, value + 1, -value, -(value + 1)}) {
                char expected[32];
                const char* e = std::to_chars(std::begin(expected), std::end(expected), v).ptr;
                char written[32];
                const char* w = write_decimal(written, v);
                QCOMPARE(QByteArray(written, w - written), QByteArray(expected, e - expected));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestDecimalText)
#include "test_decimal_text.moc"
