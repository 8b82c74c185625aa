/*
 * Checks how the program's arguments turn into an answer: start the game, or print a text and
 * leave with an exit code. Help and version give code 0, anything unknown gives code 2 with a
 * one-line message, and an empty list means play. The list holds the arguments without the program
 * name, since a bare word is refused.
 */
#include "app/command_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void only_help_and_version_are_answered_data();
    void only_help_and_version_are_answered();
    void no_argument_starts_the_game();
    void the_help_fits_a_terminal();
};

void TestCommandLine::only_help_and_version_are_answered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("first_line");

    const QString usage = u"Usage: corvane [--help | --version]"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage;
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"corvane (Corvane RTS) 1.0"_s;
    // Help wins over version whatever their order: --version comes first here, yet the usage text
    // is the answer.
    QTest::newRow("help before version") << QStringList{u"--version"_s, u"-h"_s} << 0 << usage;
    QTest::newRow("an unknown option")
        << QStringList{u"--fullscreen"_s} << 2
        << u"corvane: unknown option '--fullscreen' (corvane --help lists the options)"_s;
    // The whole list is checked before anything is answered, so a valid --version does not hide
    // the unknown option after it.
    QTest::newRow("a mistake is not passed over for --version")
        << QStringList{u"--version"_s, u"--verbose"_s} << 2
        << u"corvane: unknown option '--verbose' (corvane --help lists the options)"_s;
    // Options must match exactly; a value attached with = makes the option unknown.
    QTest::newRow("an option with a value")
        << QStringList{u"--help=all"_s} << 2
        << u"corvane: unknown option '--help=all' (corvane --help lists the options)"_s;
    // A word without leading dashes gets a different message from an unknown option, with the same
    // exit code 2.
    QTest::newRow("a file name")
        << QStringList{u"savegame.dat"_s} << 2
        << u"corvane: unexpected argument 'savegame.dat' (corvane --help lists the options)"_s;
}

void TestCommandLine::only_help_and_version_are_answered()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, first_line);

    const CommandLineAnswer answer = read_command_line(arguments, u"1.0"_s);
    QVERIFY(!answer.play);
    QCOMPARE(answer.exit_code, exit_code);
    // The text carries its own final newline. With the count of 1 below, this means a refusal has
    // no second line.
    QVERIFY(answer.text.endsWith(u'\n'));
    QCOMPARE(answer.text.section(u'\n', 0, 0), first_line);
    if (exit_code != 0)
        QCOMPARE(answer.text.count(u'\n'), 1); // a refusal is one line on standard error
}

void TestCommandLine::no_argument_starts_the_game()
{
    QVERIFY(read_command_line({}, u"1.0"_s).play);
}

void TestCommandLine::the_help_fits_a_terminal()
{
    const QString help = read_command_line({u"--help"_s}, u"1.0"_s).text;
    // The final newline yields an empty last piece, which passes. A line of exactly 80 characters
    // still fits, and a longer one is printed in the failure message.
    for (const QString& line : help.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
