/*
 * Checks that quoted_excerpt puts a value in quotes, cuts it after 32 characters with an ellipsis
 * and writes control characters as escapes.
 */
#include "save/quoted_excerpt.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestQuotedExcerpt : public QObject {
    Q_OBJECT
private slots:
    void a_value_is_quoted_short_and_printable_data();
    void a_value_is_quoted_short_and_printable();
};

void TestQuotedExcerpt::a_value_is_quoted_short_and_printable_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("short") << u"casino"_s << u"\"casino\""_s;
    QTest::newRow("empty") << QString() << u"\"\""_s;
    // The limit itself is still whole: no ellipsis at 32.
    QTest::newRow("exactly 32") << QString(32, u'x') << u"\""_s + QString(32, u'x') + u"\""_s;
    QTest::newRow("15 MB") << QString(15'000'000, u'x') << u"\""_s + QString(32, u'x') + u"…\""_s;
    QTest::newRow("an escape sequence") << u"\x1b[2J"_s << u"\"\\u001b[2J\""_s;
    QTest::newRow("NUL and DEL") << QChar(0) + u"\x7f"_s << u"\"\\u0000\\u007f\""_s;
    // The emoji is the 32nd character but takes two QString units, so the cut falls after 33 units
    // rather than through the pair.
    QTest::newRow("an emoji stays whole at the cut") << QString(31, u'x') + u"😀yy"_s << u"\""_s + QString(31, u'x') + u"😀…\""_s;
    // Half a pair is no character by itself, so it is written as an escape.
    QTest::newRow("a lone half") << QString(QChar(0xd83d)) << u"\"\\ud83d\""_s;
}

void TestQuotedExcerpt::a_value_is_quoted_short_and_printable()
{
    QFETCH(QString, value);
    QTEST(quoted_excerpt(value), "quoted");
}

QTEST_GUILESS_MAIN(TestQuotedExcerpt)
#include "test_quoted_excerpt.moc"
