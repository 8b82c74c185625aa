/*
 * Runs the simulator in-process with real files in temporary folders and checks exit codes,
 * printed text and what is left on disk. Some tests play scripted games and look into the finished
 * Game. The others give it bad options, scripts or output targets and expect a refusal before the
 * first month, or an output that fails during the run and must leave the earlier file whole.
 * run_sim goes straight to SimOptions and Simulator, while run_command takes the whole command's
 * path, with its usage text, help and version. In the checks below, exit code 2 means refused
 * input and 3 an output that could not be written.
 */
#include "file_size_limit.h"
#include "hostile_paths.h"
#include "model/game.h"
#include "sim/sim_command.h"
#include "sim/simulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// What one run leaves for a test to check: its exit code and the two texts it printed.
struct Run {
    int code = 0;
    QString out;
    QString err;
};

// Parses and runs one command line. Refused options come back as code -1 with the parser's message
// in err, and no Simulator is made. `keep` receives the simulator after the run, whatever its exit
// code, so that a test can look at the game it played.
Run run_sim(const QStringList& arguments, std::unique_ptr<Simulator>* keep = nullptr)
{
    SimOptions options;
    QString error;
    if (!options.parse(arguments, error))
        return {-1, QString(), error};
    auto sim = std::make_unique<Simulator>(options);
    QString out;
    QString err;
    QTextStream out_stream(&out);
    QTextStream err_stream(&err);
    Run r;
    r.code = sim->run(out_stream, err_stream);
    // Both streams are flushed before the strings are copied, so nothing they might still hold is
    // missing from the result.
    out_stream.flush();
    err_stream.flush();
    r.out = out;
    r.err = err;
    if (keep)
        *keep = std::move(sim);
    return r;
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's content, and closes the file on return so that the run can read it. A failed
// QVERIFY in here records the failure but returns from this helper alone, so the calling test goes
// on.
void write(const QString& path, const QString& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A plain tile the player can build on, found on the generated map.
QPoint first_plain_tile(const Game& g)
{
    for (const Cell& c : g.cells()) {
        if (c.terrain == TerrainType::PLAIN && !c.has_facility())
            return {c.x, c.y};
    }
    // No tile has a negative position, so a caller can tell "none found" by x() < 0.
    return {-1, -1};
}

// Like run_sim, but through the entry the command itself uses, so refused options give the
// command's own exit code and usage text in place of -1.
Run run_command(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream out_stream(&out);
    QTextStream err_stream(&err);
    Run r;
    r.code = run_sim_command(arguments, out_stream, err_stream);
    out_stream.flush();
    err_stream.flush();
    r.out = out;
    r.err = err;
    return r;
}

// Asks the system for its own wording, so that the expected text follows the locale of the machine
// the tests run on.
QString system_reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes `kind` at `path`: a named pipe, a device node (root only), a folder, a loop of two
// symbolic links, a read-only file; "missing folder" makes nothing and points `path` into a
// folder that does not exist.
bool make_target(const QString& kind, QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"loop"_s)
        return make_link_loop(path);
    if (kind == u"read-only file"_s) {
        QFile f(path);
        // "earlier" and its line break are 8 bytes; a shorter write counts as a failure. The
        // content lets the caller see by the size that the file was left alone.
        return f.open(QIODevice::WriteOnly) && f.write("earlier\n") == 8 &&
               f.setPermissions(QFileDevice::ReadOwner);
    }
    if (kind == u"fifo"_s)
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == u"device"_s)
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == u"directory"_s)
        return QDir().mkdir(path);
    // A kind not named above ends up here too. The caller's own path is changed, which is why it
    // is passed by reference: from dir/out it becomes dir/missing/out.
    path = QFileInfo(path).absolutePath() + u"/missing/out"_s;
    return true;
}
}

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void the_same_seed_and_script_give_identical_files();
    void a_scripted_scenario_plays_out();
    void a_month_in_the_red_sells_the_players_shares_by_force();
    void a_malformed_script_stops_before_any_month();
    void options_need_a_seed_and_a_month_count_data();
    void options_need_a_seed_and_a_month_count();
    void an_output_that_cannot_be_written_stops_the_run_before_any_month_data();
    void an_output_that_cannot_be_written_stops_the_run_before_any_month();
    void a_full_disk_fails_the_csv_with_the_systems_reason_and_keeps_the_earlier_file();
    void an_output_that_fails_at_the_end_leaves_the_earlier_save_data();
    void an_output_that_fails_at_the_end_leaves_the_earlier_save();
    void the_csv_streams_the_same_rows_a_run_has_always_written();
    void a_script_that_is_no_small_regular_file_is_refused_data();
    void a_script_that_is_no_small_regular_file_is_refused();
    void a_bad_command_line_is_refused_before_month_0_data();
    void a_bad_command_line_is_refused_before_month_0();
    void help_and_version_answer_and_exit_0_data();
    void help_and_version_answer_and_exit_0();
};

void TestSimulator::the_same_seed_and_script_give_identical_files()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.txt"_s);
    // Month 12 lies inside the 36 months, so the comparison covers an action in mid-game as well
    // as two at the start.
    write(script, u"0 buy 3\n0 buy 3\n12 found farm 1000000 子会社\n"_s);
    const auto args = [&](const QString& tag) {
        // The two runs differ in nothing but the name of the CSV, so their printed text can be
        // compared as well as their rows.
        return QStringList{u"--seed"_s, u"77"_s, u"--months"_s, u"36"_s, u"--script"_s, script,
                           u"--csv"_s, dir.filePath(tag + u".csv"_s)};
    };
    const Run a = run_sim(args(u"a"_s));
    const Run b = run_sim(args(u"b"_s));
    QCOMPARE(a.code, 0);
    QCOMPARE(b.code, 0);
    QCOMPARE(a.out, b.out);
    const QByteArray csv = read(dir.filePath(u"a.csv"_s));
    QCOMPARE(csv.count('\n'), 36);
    QCOMPARE(csv, read(dir.filePath(u"b.csv"_s)));

    // Another seed gives another game.
    const Run c = run_sim({u"--seed"_s, u"78"_s, u"--months"_s, u"36"_s, u"--csv"_s,
                           dir.filePath(u"c.csv"_s)});
    QCOMPARE(c.code, 0);
    QVERIFY(read(dir.filePath(u"c.csv"_s)) != csv);
}

void TestSimulator::a_scripted_scenario_plays_out()
{
    // Find a buildable tile on the map that seed 5 generates.
    const Game probe(u"p"_s, 2'000'000, std::make_unique<Random>(5));
    // Works because the map follows from the seed alone: the probe has 2,000,000 in cash and the
    // run below 100,000,000, yet the tile must be free in both.
    const QPoint tile = first_plain_tile(probe);
    QVERIFY(tile.x() >= 0);

    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.txt"_s);
    QString text;
    text += u"0 build %1 %2 housing\n"_s.arg(tile.x()).arg(tile.y());
    text += u"0 upgrade %1 %2\n"_s.arg(tile.x()).arg(tile.y());
    // Company 2 is bought one lot per line, so each purchase reports by itself and the one that
    // makes it a subsidiary can be told from the others.
    for (int lot = 0; lot < 6; ++lot)
        text += u"1 buy 2\n"_s;
    text += u"2 found solar 1000000 Velk電力\n"_s;
    text += u"2 rename 新社名\n"_s;
    text += u"3 build 0 0 factory\n"_s; // reports its outcome, whatever the corner holds
    write(script, text);

    std::unique_ptr<Simulator> sim;
    const Run r = run_sim({u"--seed"_s, u"5"_s, u"--cash"_s, u"100000000"_s, u"--months"_s,
                           u"4"_s, u"--script"_s, script},
                          &sim);
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // One line for each action: build, upgrade, six purchases, founding, renaming and the last
    // build make 2 + 6 + 3 = 11.
    QCOMPARE(lines.size(), 11);
    QVERIFY2(lines[0].endsWith(u"-> done"_s), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith(u"-> done"_s), qPrintable(lines[1]));
    QVERIFY2(lines[7].contains(u"M&A: 子会社化"_s), qPrintable(lines[7]));
    QVERIFY2(lines[8].endsWith(u"-> done"_s), qPrintable(lines[8]));

    Game& g = *sim->game();
    // Building and upgrading the same tile in month 0 leave it at level 2. The upgrade depends on
    // the build being carried out first, in script order.
    QCOMPARE(g.cell(tile.x(), tile.y()).level, 2);
    QCOMPARE(g.cell(tile.x(), tile.y()).owner, g.player_company);
    QCOMPARE(g.companies[2]->parent_company, g.player_company);
    // A company taken over stays in the list at its index, and the one founded is added at the
    // end, where back() finds it.
    QCOMPARE(g.companies.size(), size_t(21));
    QCOMPARE(g.companies.back()->name, u"Velk電力"_s);
    QCOMPARE(g.companies.back()->specialty, std::optional<FacilityKey>(FacilityKey::solar));
    QCOMPARE(g.player_company->name, u"新社名"_s);
}

void TestSimulator::a_month_in_the_red_sells_the_players_shares_by_force()
{
    // Spend every dollar on a housing and one lot; the housing's first month is a loss,
    // so the settlement finds the cash negative and sells the lot.
    const Game probe(u"p"_s, 2'000'000, std::make_unique<Random>(9));
    const QPoint tile = first_plain_tile(probe);
    // A lot is 100 shares. The probe has the run's seed, so its price for company 3 is also the
    // price in month 0 of the run, before anything has moved it.
    const Money lot = probe.companies[3]->stock_price * 100;

    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.txt"_s);
    write(script, u"0 build %1 %2 housing\n0 buy 3\n"_s.arg(tile.x()).arg(tile.y()));
    std::unique_ptr<Simulator> sim;
    // The housing costs 100,000 and the rest is exactly the price of the lot, so both orders go
    // through and leave nothing to cover the month's loss.
    const Run r = run_sim({u"--seed"_s, u"9"_s, u"--cash"_s, QString::number(100'000 + lot),
                           u"--months"_s, u"1"_s, u"--script"_s, script},
                          &sim);
    QCOMPARE(r.code, 0);
    Game& g = *sim->game();
    QVERIFY(g.player_company->portfolio.empty());
    // A forced sale drops the entry from the player's portfolio but keeps one in the company's
    // list of owners, at 0. contains() is asked first because value() would give 0 for a missing
    // owner too.
    QVERIFY(g.companies[3]->owned_shares.contains(g.player_company));
    QCOMPARE(g.companies[3]->owned_shares.value(g.player_company), 0);
    QVERIFY(g.player_company->cash >= 0);
    QVERIFY(sim->log_html_lines().join(QString()).contains(u"株を自動売却"_s));
}

void TestSimulator::a_malformed_script_stops_before_any_month()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(u"bad.txt"_s);
    write(script, u"0 buy 1\n# fine so far\n1 build 1 1 castle\n"_s);
    const QString csv = dir.filePath(u"out.csv"_s);
    const Run r = run_sim({u"--seed"_s, u"1"_s, u"--months"_s, u"5"_s, u"--script"_s, script,
                           u"--csv"_s, csv});
    QVERIFY(r.code != 0);
    // The comment counts as a line, so the broken one is the third, and the message gives the
    // number between colons.
    QVERIFY2(r.err.contains(u":3: "_s), qPrintable(r.err));
    QVERIFY(r.err.contains(u"castle"_s));
    // The good purchase in month 0 would have printed its outcome. Empty output and the absent CSV
    // show that the whole script is read before anything is played or written.
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(csv));
}

// One complete command line, then one row for each way to spoil it. In the last row --months ends
// the line, so there is no argument left to be its value.
void TestSimulator::options_need_a_seed_and_a_month_count_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::newRow("complete") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s, u"2"_s} << true;
    QTest::newRow("no seed") << QStringList{u"--months"_s, u"2"_s} << false;
    QTest::newRow("no months") << QStringList{u"--seed"_s, u"1"_s} << false;
    QTest::newRow("seed not a number") << QStringList{u"--seed"_s, u"x"_s, u"--months"_s, u"2"_s} << false;
    QTest::newRow("negative months") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s, u"-2"_s} << false;
    QTest::newRow("unknown option") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s, u"2"_s, u"--fast"_s, u"1"_s} << false;
    QTest::newRow("value missing") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s} << false;
}

void TestSimulator::options_need_a_seed_and_a_month_count()
{
    QFETCH(QStringList, arguments);
    SimOptions options;
    QString error;
    QTEST(options.parse(arguments, error), "ok");
}

void TestSimulator::an_output_that_cannot_be_written_stops_the_run_before_any_month_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Both output options must refuse the same targets with the same words, so each of the six
    // kinds is tried with --csv and with --save.
    for (const QString& option : {u"--csv"_s, u"--save"_s}) {
        QTest::addRow("%s onto a named pipe", qPrintable(option)) << option << u"fifo"_s << u"通常のファイルではありません"_s;
        QTest::addRow("%s onto a device", qPrintable(option)) << option << u"device"_s << u"通常のファイルではありません"_s;
        QTest::addRow("%s onto a folder", qPrintable(option)) << option << u"directory"_s << u"通常のファイルではありません"_s;
        QTest::addRow("%s into a missing folder", qPrintable(option)) << option << u"missing folder"_s << u"がありません"_s;
        // The link is not replaced by a file.
        QTest::addRow("%s onto a loop of links", qPrintable(option)) << option << u"loop"_s << system_reason(ELOOP);
        QTest::addRow("%s onto a read-only file", qPrintable(option)) << option << u"read-only file"_s << system_reason(EACCES);
    }
}

void TestSimulator::an_output_that_cannot_be_written_stops_the_run_before_any_month()
{
    QFETCH(QString, option);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Making a device node takes root, while a read-only file does not stop root, so no single
    // user can run both kinds of row.
    if (kind == u"device"_s && ::geteuid() != 0)
        QSKIP("only root can make a device node");
    if (kind == u"read-only file"_s && ::geteuid() == 0)
        QSKIP("root may write any file");
    QTemporaryDir dir;
    QString path = dir.filePath(u"out"_s);
    QVERIFY(make_target(kind, path));
    struct stat before {};
    // lstat looks at the link itself where stat would follow it and fail on the loop. `existed` is
    // false for the missing folder, where the path leads nowhere.
    const bool existed = ::lstat(QFile::encodeName(path).constData(), &before) == 0;
    const QString script = dir.filePath(u"script.txt"_s);
    // An action in month 0 would print a line, so the empty output checked below proves that the
    // target was tried before the first action.
    write(script, u"0 buy 3\n"_s);

    const Run r = run_sim({u"--seed"_s, u"1"_s, u"--months"_s, u"12"_s, u"--script"_s, script,
                           option, path});
    QCOMPARE(r.code, 3);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QCOMPARE(r.out, QString()); // not even the script's first action ran
    struct stat after {};
    // The target must be as it was: still absent, or with the same type, permissions, device
    // number and size. A run that swapped a pipe or link for a new regular file would change
    // st_mode.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after) == 0, existed);
    if (existed) {
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(after.st_size, before.st_size);
    }
}

void TestSimulator::a_bad_command_line_is_refused_before_month_0_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // A complete command line that would run. Most rows add one fault to it, so the refusal can
    // have no other cause.
    const QStringList run = {u"--seed"_s, u"1"_s, u"--months"_s, u"12"_s};
    QTest::newRow("an unknown option") << QStringList{u"--fast"_s} + run << u"unknown option \"--fast\""_s;
    QTest::newRow("an unknown option at the end") << run + QStringList{u"--fast"_s} << u"unknown option \"--fast\""_s;
    QTest::newRow("a value missing") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s} << u"--months needs a value"_s;
    QTest::newRow("a repeated option") << run + QStringList{u"--seed"_s, u"2"_s} << u"--seed is given twice"_s;
    for (const QString& option : {u"--save"_s, u"--load"_s, u"--csv"_s, u"--script"_s, u"--name"_s})
        QTest::addRow("%s empty", qPrintable(option)) << run + QStringList{option, QString()} << option + u" needs a value, not an empty text"_s;
    // The two texts differ but name one file, so comparing the arguments as written would miss it.
    // With a single target, one output would replace the other.
    QTest::newRow("one file for both outputs") << run + QStringList{u"--save"_s, u"out"_s, u"--csv"_s, u"./out"_s} << u"--save and --csv name the same file"_s;
    QTest::newRow("months beyond a script's") << QStringList{u"--seed"_s, u"1"_s, u"--months"_s, u"1000001"_s} << u"(0 to 1000000)"_s;
    QTest::newRow("a name of 41 emoji") << run + QStringList{u"--name"_s, u"😀"_s.repeated(41)} << u"41 characters long (at most 40)"_s;
    // The bell is added as QChar(7) because in a literal \x07b the b would be read as a further
    // hex digit, giving one other character.
    QTest::newRow("an escape sequence in the name") << run + QStringList{u"--name"_s, u"a\x1b]0;title"_s + QChar(7) + u"b"_s} << u"\"a\\u001b]0;title\\u0007b\""_s;
    // The expected piece stops at the opening quote, since the quoted value is cut; the test's
    // bound on the message would fail if a million digits were repeated.
    QTest::newRow("a megabyte as the seed") << QStringList{u"--seed"_s, QString(1'000'000, u'9'), u"--months"_s, u"1"_s} << u"--seed does not take \""_s;
}

void TestSimulator::a_bad_command_line_is_refused_before_month_0()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The run works in an empty folder, so that a relative name such as "out" would leave its file
    // there and be found by the last check.
    QDir::setCurrent(dir.path());
    const Run r = run_command(arguments);
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err.left(300)));
    QVERIFY(r.err.contains(u"usage: corvane-sim"_s));
    // The bound takes in the usage text as well as the reason, so neither may grow much without
    // this failing.
    QVERIFY2(r.err.size() < 600 && !r.err.contains(QChar(0x1b)), qPrintable(r.err.left(300)));
    QCOMPARE(r.out, QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestSimulator::help_and_version_answer_and_exit_0_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("first_line");
    QTest::newRow("--help") << QStringList{u"--help"_s} << SimOptions::usage().section(u'\n', 0, 0);
    QTest::newRow("-h") << QStringList{u"-h"_s} << SimOptions::usage().section(u'\n', 0, 0);
    // Asking for help wins over the rest of the line, which would be refused by itself for its
    // lack of --months.
    QTest::newRow("--help among other options") << QStringList{u"--seed"_s, u"1"_s, u"--help"_s} << SimOptions::usage().section(u'\n', 0, 0);
    // Gives just the fixed start of the line; the test checks the number after it by pattern, so a
    // new version needs no change here.
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"corvane-sim "_s;
}

void TestSimulator::help_and_version_answer_and_exit_0()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, first_line);
    const Run r = run_command(arguments);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QVERIFY2(r.out.startsWith(first_line), qPrintable(r.out));
    if (arguments.contains(u"--version"_s)) {
        QCOMPARE(r.out.count(u'\n'), 1);
        QVERIFY(QRegularExpression(u"^corvane-sim \\d+\\.\\d+"_s).match(r.out).hasMatch());
    } else {
        // The option must follow two spaces, as in the indented list of the usage text; a mention
        // in running text does not count.
        for (const QString& option : {u"--seed"_s, u"--months"_s, u"--load"_s, u"--name"_s, u"--cash"_s,
                                      u"--script"_s, u"--save"_s, u"--csv"_s, u"--version"_s})
            QVERIFY2(r.out.contains(u"  "_s + option), qPrintable(option));
    }
}

void TestSimulator::a_full_disk_fails_the_csv_with_the_systems_reason_and_keeps_the_earlier_file()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"run.csv"_s);
    write(csv, u"earlier\n"_s);
    Run r;
    {
        // A bound on file size plays the part of the full disk. 600 months of rows do not fit into
        // 4096 bytes, so a write fails while the game is still being played. The inner block ends
        // the life of `limit` before the checks.
        FileSizeLimit limit(4096); // a few dozen rows
        QVERIFY(limit.ok());
        r = run_sim({u"--seed"_s, u"1"_s, u"--months"_s, u"600"_s, u"--csv"_s, csv});
    }
    QCOMPARE(r.code, 3);
    // Writing past the size bound fails with EFBIG, so the system's text for that error is
    // expected, and not the one for a full disk.
    QVERIFY2(r.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(r.err));
    QCOMPARE(read(csv), QByteArray("earlier\n"));
    // Hidden files are listed too, so a half-written temporary file left beside the CSV would show
    // up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"run.csv"_s});
}

// Each row sets a size bound that makes one of the two outputs fail: at 512 bytes the CSV, at 64 *
// 1024 = 65,536 bytes the save.
void TestSimulator::an_output_that_fails_at_the_end_leaves_the_earlier_save_data()
{
    QTest::addColumn<qint64>("size_bound");
    QTest::addColumn<bool>("csv_fails");
    // Too few rows for a write before the end: the CSV fails while the save is being made,
    // and the save must then not be put in place at all.
    QTest::newRow("the CSV at its last rows") << qint64(512) << true;
    // Two years of rows fit under the bound; the save, written piece by piece, does not.
    QTest::newRow("the save part way") << qint64(64 * 1024) << false;
}

// Both files exist beforehand, and the run is to replace them. The order matters: the CSV is put
// in place first and the save follows only if that worked, so a failed CSV leaves both earlier
// files, and a failed save leaves the new CSV beside the earlier save.
void TestSimulator::an_output_that_fails_at_the_end_leaves_the_earlier_save()
{
    QFETCH(qint64, size_bound);
    QFETCH(bool, csv_fails);
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"run.csv"_s);
    const QString save = dir.filePath(u"run.dat"_s);
    write(csv, u"earlier\n"_s);
    write(save, u"earlier save\n"_s);
    Run r;
    {
        FileSizeLimit limit(size_bound);
        QVERIFY(limit.ok());
        r = run_sim({u"--seed"_s, u"1"_s, u"--months"_s, u"24"_s, u"--csv"_s, csv, u"--save"_s, save});
    }
    QCOMPARE(r.code, 3);
    const QString failed = csv_fails ? csv : save;
    QVERIFY2(r.err.startsWith(u"cannot write "_s + failed + u": "_s), qPrintable(r.err));
    QVERIFY2(r.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(r.err));
    // One failure gives one message; the output that was given up because of it is not reported as
    // a second.
    QCOMPARE(r.err.count(u"cannot write"_s), 1);
    if (csv_fails)
        QCOMPARE(read(csv), QByteArray("earlier\n"));
    else
        QCOMPARE(read(csv).count('\n'), 24); // the CSV, whole, is in place
    QCOMPARE(read(save), QByteArray("earlier save\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"run.csv"_s, u"run.dat"_s}));
}

void TestSimulator::the_csv_streams_the_same_rows_a_run_has_always_written()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"run.csv"_s);
    // Long enough to be written in several pieces.
    QCOMPARE(run_sim({u"--seed"_s, u"5"_s, u"--months"_s, u"400"_s, u"--csv"_s, csv}).code, 0);
    const QList<QByteArray> rows = read(csv).split('\n');
    // 400 rows, and the empty piece that split gives after the last line break.
    QCOMPARE(rows.size(), 401); // one a month, each ended by a line break
    QVERIFY(rows.first().startsWith("2025,5,"));
    // The game starts in April 2025 and a row is written after its month, so the first says May.
    // 400 months are 33 years and 4 months, which puts the last row in August 2058.
    QVERIFY(rows[399].startsWith("2058,8,"));
    QCOMPARE(rows.last(), QByteArray());
    // The economy as QByteArray::number(factor, 'g', 17) has always written it.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const QByteArray economy = rows[i].split(',').value(2);
        bool ok = false;
        const double factor = economy.toDouble(&ok);
        QVERIFY2(ok, rows[i].constData());
        // 17 significant digits bring a double back exactly, so reading the text and formatting
        // the number again must give the same bytes. A writer that rounds or formats differently
        // fails here.
        QCOMPARE(economy, QByteArray::number(factor, 'g', 17));
    }
    QCOMPARE(run_sim({u"--seed"_s, u"5"_s, u"--months"_s, u"0"_s, u"--csv"_s, csv}).code, 0);
    // A run of no months still writes its file, with a lone line break, in place of the 400 rows
    // from before.
    QCOMPARE(read(csv), QByteArray("\n"));
}

void TestSimulator::a_script_that_is_no_small_regular_file_is_refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an endless device") << u"/dev/zero"_s << u"not a regular file"_s;
    QTest::newRow("a named pipe") << u"fifo"_s << u"not a regular file"_s;
    QTest::newRow("a folder") << u"directory"_s << u"not a regular file"_s;
    QTest::newRow("beyond the size bound") << u"large"_s << u"longer than 16777216 bytes"_s;
    // "0 rename " is 9 characters and the name 999,999, which makes 1,000,008; the line break is
    // not counted.
    QTest::newRow("a line of a megabyte") << u"long line"_s << u":1: the line is 1000008 characters long (at most 1000)"_s;
    // The size the system reports for such a file is of no use, so the bound has to be kept by
    // counting the bytes as they are read.
    QTest::newRow("a file that says 0 bytes and never ends") << u"pagemap"_s << u"longer than 16777216 bytes"_s;
}

void TestSimulator::a_script_that_is_no_small_regular_file_is_refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString script = dir.filePath(u"script.txt"_s);
    // A kind that starts with a slash is itself the path of the script; the other kinds are made
    // in the temporary folder.
    if (kind.startsWith(u'/')) {
        script = kind;
    } else if (kind == u"large"_s) {
        QFile f(script);
        // One byte past the bound, the smallest size that must be refused.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(MAX_SCRIPT_BYTES + 1)); // sparse
    } else if (kind == u"long line"_s) {
        write(script, u"0 rename "_s + QString(999'999, u'x') + u"\n"_s);
    } else if (kind == u"pagemap"_s) {
        if (!link_to_endless_file(script))
            QSKIP("no endless file of size 0 to link to here");
    } else {
        // Makes the pipe or the folder. An ordinary open of a pipe for reading waits for a writer,
        // and none comes here, so a run that did not look at the file's type first would hang.
        QVERIFY(make_target(kind, script));
    }
    const Run r = run_sim({u"--seed"_s, u"1"_s, u"--months"_s, u"12"_s, u"--script"_s, script});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err.left(300)));
    QVERIFY(r.err.size() < 500); // the offending text is not repeated
    QCOMPARE(r.out, QString());
}

// The simulator needs no window, so a plain core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestSimulator)
#include "test_simulator.moc"
