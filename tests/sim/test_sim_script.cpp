/*
 * Feeds script texts to parse_script and checks the list of actions or the error that comes back.
 * One test reads a script with every kind of action, one checks that skipped lines still count,
 * and a table of broken scripts checks line number, wording and length of the message. The second
 * argument of parse_script is the number of months in the run, against which the months in the
 * script are checked.
 */
#include "sim/sim_script.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSimScript : public QObject {
    Q_OBJECT
private slots:
    void every_action_parses_with_its_arguments();
    void comments_and_blank_lines_are_skipped();
    void malformed_lines_are_rejected_with_their_number_data();
    void malformed_lines_are_rejected_with_their_number();
};

void TestSimScript::every_action_parses_with_its_arguments()
{
    const ScriptParse p = parse_script(u"0 build 3 4 housing\n"
                                       "0 upgrade 3 4\n"
                                       "1 takeover 39 0\n"
                                       "2 buy 5\n"
                                       "2 sell 5\n"
                                       "3 found solar 1000000 新設  子会社 A\n"
                                       "3 found - 2000000 General\n"
                                       "4 rename 株式会社 Velk\n"_s,
                                       10);
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.actions.size(), size_t(8));
    QCOMPARE(p.actions[0].kind, ScriptAction::Kind::build);
    QCOMPARE(p.actions[0].row, 3);
    QCOMPARE(p.actions[0].col, 4);
    QCOMPARE(p.actions[0].facility, std::optional<FacilityKey>(FacilityKey::housing));
    QCOMPARE(p.actions[1].kind, ScriptAction::Kind::upgrade);
    QCOMPARE(p.actions[2].kind, ScriptAction::Kind::takeover);
    // Row 39 is the last on the map; the table of malformed lines has row 40 refused.
    QCOMPARE(p.actions[2].row, 39);
    QCOMPARE(p.actions[3].kind, ScriptAction::Kind::buy);
    QCOMPARE(p.actions[3].company_index, 5);
    QCOMPARE(p.actions[4].kind, ScriptAction::Kind::sell);
    QCOMPARE(p.actions[5].kind, ScriptAction::Kind::found);
    QCOMPARE(p.actions[5].facility, std::optional<FacilityKey>(FacilityKey::solar));
    QCOMPARE(p.actions[5].capital, 1'000'000);
    // The script has two spaces after 新設 and the name has one: a run of spaces inside a name
    // shrinks to a single space.
    QCOMPARE(p.actions[5].name, u"新設 子会社 A"_s);
    // A dash in the facility's place founds a company with no specialty, which leaves the optional
    // empty.
    QVERIFY(!p.actions[6].facility);
    QCOMPARE(p.actions[7].kind, ScriptAction::Kind::rename);
    QCOMPARE(p.actions[7].name, u"株式会社 Velk"_s);
    // Lines count from 1 while actions count from 0, so the eighth line is actions[7].
    QCOMPARE(p.actions[7].line, 8);
    QCOMPARE(p.actions[7].month, 4);
}

void TestSimScript::comments_and_blank_lines_are_skipped()
{
    const ScriptParse p = parse_script(u"# opening moves\n\n   \n0 buy 1 # the first rival\n"_s, 5);
    QVERIFY(p.ok());
    QCOMPARE(p.actions.size(), size_t(1));
    QCOMPARE(p.actions[0].line, 4);
}

// Each row holds a script, the line to be blamed and a piece of the expected message. Scripts with
// a good first line show that the number belongs to the broken line.
void TestSimScript::malformed_lines_are_rejected_with_their_number_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("unknown action") << u"0 buy 1\n1 fly 2\n"_s << 2 << u"unknown action"_s;
    QTest::newRow("month not a number") << u"x build 1 1 farm\n"_s << 1 << u"month"_s;
    QTest::newRow("negative month") << u"-1 buy 1\n"_s << 1 << u"month"_s;
    // The test parses for 10 months, numbered 0 to 9, so month 10 is the first that is never
    // played.
    QTest::newRow("month never comes") << u"10 buy 1\n"_s << 1 << u"never comes"_s;
    QTest::newRow("months out of order") << u"3 buy 1\n2 buy 1\n"_s << 2 << u"month order"_s;
    QTest::newRow("row off the map") << u"0 build 40 1 farm\n"_s << 1 << u"row"_s;
    QTest::newRow("unknown facility") << u"0 build 1 1 castle\n"_s << 1 << u"castle"_s;
    QTest::newRow("missing argument") << u"\n0 upgrade 1\n"_s << 2 << u"expected"_s;
    QTest::newRow("extra argument") << u"0 sell 1 2\n"_s << 1 << u"expected"_s;
    QTest::newRow("capital not a number") << u"0 found - lots Name\n"_s << 1 << u"capital"_s;
    QTest::newRow("found without name") << u"0 found - 1000000\n"_s << 1 << u"expected"_s;
    QTest::newRow("rename without name") << u"0 rename\n"_s << 1 << u"expected"_s;
    QTest::newRow("month alone") << u"0\n"_s << 1 << u"missing"_s;
    QTest::newRow("a founded name too long") << u"0 found - 1000000 "_s + QString(41, u'名') << 1 << u"41 characters long (at most 40)"_s;
    // The space that joins the two parts counts too: 20 + 1 + 21 = 42.
    QTest::newRow("a new name too long") << u"0 rename "_s + QString(20, u'名') + u" "_s + QString(21, u'名') << 1 << u"42 characters"_s;
    // Counted by whole characters: 41 emoji are 82 UTF-16 units, but 41 characters.
    QTest::newRow("a name of 41 emoji") << u"0 rename "_s + u"😀"_s.repeated(41) << 1 << u"41 characters long (at most 40)"_s;
    // A flag is two code points of two UTF-16 units each, so 41 flags take 41 * 4 = 164 units,
    // past the bound of 160.
    QTest::newRow("a name of flags beyond the code units") << u"0 rename "_s + u"🇯🇵"_s.repeated(41) << 1 << u"164 UTF-16 code units (at most 40 characters, 160 units)"_s;
    // An e with 200 accents stacked on it is one character to a reader but 1 + 200 = 201 units, so
    // the bound on characters alone would let it through.
    QTest::newRow("a name of stacked accents") << u"0 rename "_s + u"e"_s + QString(200, QChar(0x0301)) << 1 << u"201 UTF-16 code units"_s;
    // Escaped in the message, never sent raw to the terminal.
    QTest::newRow("an escape sequence in a name") << u"0 rename a\x1b[2Jb"_s << 1 << u"\\u001b[2Jb"_s;
    QTest::newRow("NUL in a founded name") << u"0 found - 1000000 a"_s + QChar(0) + u"b"_s << 1 << u"\\u0000"_s;
    QTest::newRow("an escape sequence as the action") << u"0 \x1b[31m 1"_s << 1 << u"unknown action \"\\u001b[31m\""_s;
    // A long word is quoted by its first 32 letters and an ellipsis, which keeps the message
    // short.
    QTest::newRow("a facility of a thousand letters") << u"0 build 1 1 "_s + QString(900, u'x') << 1 << u"unknown facility \""_s + QString(32, u'x') + u"…\""_s;
}

void TestSimScript::malformed_lines_are_rejected_with_their_number()
{
    QFETCH(QString, script);
    const ScriptParse p = parse_script(script, 10);
    QVERIFY(!p.ok());
    QTEST(p.error_line, "line");
    QFETCH(QString, fragment);
    QVERIFY2(p.error.contains(fragment), qPrintable(p.error));
    // Holds for every row, whatever its fault: no raw escape or NUL in the message, and a bounded
    // length even for a word of 900 letters.
    QVERIFY2(!p.error.contains(QChar(0x1b)) && !p.error.contains(QChar(0)) && p.error.size() < 200,
             qPrintable(p.error.toHtmlEscaped()));
    // A failed parse hands back no actions at all, not even the good ones read before the broken
    // line.
    QVERIFY(p.actions.empty());
}

QTEST_GUILESS_MAIN(TestSimScript)
#include "test_sim_script.moc"
