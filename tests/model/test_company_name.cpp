/*
 * Checks how CompanyName measures, shortens and cleans a name, counting characters as a reader
 * sees them and not as UTF-16 units. Each of the three tests takes its rows from its _data twin,
 * and none depends on another.
 */
#include "model/company_name.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCompanyName : public QObject {
    Q_OBJECT
private slots:
    void a_character_is_a_whole_grapheme_data();
    void a_character_is_a_whole_grapheme();
    void a_cut_never_splits_a_character_data();
    void a_cut_never_splits_a_character();
    void control_characters_and_lone_halves_are_unprintable_data();
    void control_characters_and_lone_halves_are_unprintable();
};

void TestCompanyName::a_character_is_a_whole_grapheme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 0;
    // Four kanji and four letters.
    QTest::newRow("kana and kanji") << u"株式会社Velk"_s << 8;
    QTest::newRow("an emoji of two units") << u"😀"_s << 1;
    QTest::newRow("a flag of four units") << u"🇯🇵"_s << 1;
    // Three emoji of two units each and two joiners make eight units, yet they count as one
    // character.
    QTest::newRow("a family joined by ZWJ") << u"👨‍👩‍👧"_s << 1;
    QTest::newRow("a letter and its accent") << u"e\u0301"_s << 1;
    QTest::newRow("a skin tone") << u"👍🏽x"_s << 2;
}

void TestCompanyName::a_character_is_a_whole_grapheme()
{
    QFETCH(QString, name);
    QTEST(CompanyName::length(name), "length");
}

void TestCompanyName::a_cut_never_splits_a_character_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("max_length");
    QTest::addColumn<int>("max_units");
    QTest::addColumn<QString>("cut");
    QTest::newRow("short enough") << u"abc"_s << 40 << 160 << u"abc"_s;
    // The 41 emoji take only 82 units, so here the limit of 40 characters does the cutting.
    QTest::newRow("41 emoji") << u"😀"_s.repeated(41) << 40 << 160 << u"😀"_s.repeated(40);
    // The name has four units. Stopping at three would leave half an emoji, so the whole character
    // goes.
    QTest::newRow("the units run out inside a character") << u"ab😀"_s << 40 << 3 << u"ab"_s;
    // All 40 families meet the character limit, but at eight units each only 20 fit into 160.
    QTest::newRow("families beyond the units") << u"👨‍👩‍👧"_s.repeated(40) << 40 << 160 << u"👨‍👩‍👧"_s.repeated(20);
    QTest::newRow("an accent stays with its letter") << u"ae\u0301b"_s << 2 << 160 << u"ae\u0301"_s;
}

void TestCompanyName::a_cut_never_splits_a_character()
{
    QFETCH(QString, name);
    QFETCH(int, max_length);
    QFETCH(int, max_units);
    QTEST(CompanyName::cut(name, max_length, max_units), "cut");
}

void TestCompanyName::control_characters_and_lone_halves_are_unprintable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unprintable");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("plain") << u"株式会社Velk"_s << false << u"株式会社Velk"_s;
    QTest::newRow("a whole emoji") << u"a😀"_s << false << u"a😀"_s;
    // Only the escape character itself is removed; the rest of the sequence is printable and
    // stays.
    QTest::newRow("an escape sequence") << u"a\x1b[31mb"_s << true << u"a[31mb"_s;
    QTest::newRow("NUL") << u"a"_s + QChar(0) + u"b"_s << true << u"ab"_s;
    QTest::newRow("a line break") << u"a\nb"_s << true << u"ab"_s;
    QTest::newRow("a C1 control") << u"a"_s + QChar(0x85) + u"b"_s << true << u"ab"_s;
    QTest::newRow("a first half alone") << u"a"_s + QChar(0xd83d) << true << u"a"_s;
    QTest::newRow("a second half alone") << QChar(0xde00) + u"b"_s << true << u"b"_s;
    // Each half exists here, but in this order they form no pair, so both are dropped and nothing
    // is left.
    QTest::newRow("halves the wrong way round") << QString(QChar(0xde00)) + QChar(0xd83d) << true << QString();
}

void TestCompanyName::control_characters_and_lone_halves_are_unprintable()
{
    QFETCH(QString, name);
    QTEST(CompanyName::has_unprintable(name), "unprintable");
    QTEST(CompanyName::fitted(name), "fitted");
}

QTEST_GUILESS_MAIN(TestCompanyName)
#include "test_company_name.moc"
