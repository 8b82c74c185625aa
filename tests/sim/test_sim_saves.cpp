/*
 * Runs the simulator in-process, has it write save files, and checks what can be done with them.
 * The same seed must give the same bytes, a save must load both in the game page and in a further
 * run, and a stored older game must play on row for row as recorded. The helpers at the top wrap
 * one run, one file read and one load through the page, and the tests chain them through a
 * temporary folder.
 */
#include "game_screen_probe.h"
#include "model/game.h"
#include "scripted_prompt.h"
#include "sim/simulator.h"
#include "ui/pages/game_screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
// Parses and runs one command line, dropping its printed text. Refused options give -1, which no
// test here expects, so a mistyped argument shows up as a failed comparison. `keep` is filled
// after the run whatever its exit code, and stays untouched when parsing fails.
int run(const QStringList& arguments, std::unique_ptr<Simulator>* keep = nullptr)
{
    SimOptions options;
    QString error;
    if (!options.parse(arguments, error))
        return -1;
    auto sim = std::make_unique<Simulator>(options);
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int code = sim->run(o, e);
    if (keep)
        *keep = std::move(sim);
    return code;
}

// A file that cannot be opened reads as empty, just like an empty one, so a caller comparing two
// files must first know that one of them has content.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Loads savegame.dat from `folder` through the page's own loader, its question answered Yes.
void load_in_page(GameScreen& screen, ScriptedPrompt& prompt, const QString& folder)
{
    // The current folder belongs to the whole process, so it is put back for whatever runs next.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    // The answers are queued before the load, since load_game asks its question and shows its
    // message during the call.
    prompt.then_yes_no(true).then_message();
    screen.load_game();
    QDir::setCurrent(previous);
}

// A long game saved by an earlier game; every later one must load it and, from the same seed,
// play on exactly as that game did.
const QString OLD_SAVES = QStringLiteral(CORVANE_SAVE_FIXTURES);
const QString OLD_PLAYER = u"株式会社ベルク・ホールディングス"_s;
}

class TestSimSaves : public QObject {
    Q_OBJECT
private slots:
    void the_same_seed_writes_the_same_save_file();
    void a_simulated_save_loads_in_the_game_page();
    void a_loaded_save_goes_on_from_where_it_stood();
    void a_missing_or_broken_save_stops_the_run();
    void a_save_of_an_earlier_version_plays_on_as_it_did();
    void a_save_of_an_earlier_version_loads_in_the_game_page();
};

void TestSimSaves::the_same_seed_writes_the_same_save_file()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.dat"_s);
    const QString b = dir.filePath(u"b.dat"_s);
    QCOMPARE(run({u"--seed"_s, u"12"_s, u"--months"_s, u"60"_s, u"--save"_s, a}), 0);
    QCOMPARE(run({u"--seed"_s, u"12"_s, u"--months"_s, u"60"_s, u"--save"_s, b}), 0);
    // Without this, two saves that were never written would compare as equal.
    QVERIFY(!read(a).isEmpty());
    QCOMPARE(read(a), read(b));
}

void TestSimSaves::a_simulated_save_loads_in_the_game_page()
{
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    QCOMPARE(run({u"--seed"_s, u"21"_s, u"--months"_s, u"48"_s, u"--save"_s,
                  dir.filePath(u"savegame.dat"_s)},
                 &sim),
             0);

    ScriptedPrompt prompt;
    // The page starts with another name, other cash and another seed, so the values checked below
    // cannot be left over from its own game.
    GameScreen screen(u"別の会社"_s, 10'000'000, nullptr, std::make_unique<Random>(1), &prompt);
    load_in_page(screen, prompt, dir.path());

    QCOMPARE(prompt.calls().last().title, u"読込完了"_s);
    const Game& simulated = *sim->game();
    const Game& loaded = screen.game();
    QCOMPARE(loaded.year, simulated.year);
    QCOMPARE(loaded.month, simulated.month);
    // The run was given no --name, so this is the name the simulator picks by itself.
    QCOMPARE(loaded.player_company->name, u"株式会社Velk"_s);
    QCOMPARE(loaded.player_company->cash, simulated.player_company->cash);
    QCOMPARE(loaded.companies.size(), simulated.companies.size());
    // The log comes back with the save: it shows the start of the simulated company's game.
    QVERIFY(probe(screen).msg_log()->toPlainText().contains(u"【ゲーム開始】 株式会社Velk"_s));
}

void TestSimSaves::a_loaded_save_goes_on_from_where_it_stood()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"first.dat"_s);
    std::unique_ptr<Simulator> whole;
    QCOMPARE(run({u"--seed"_s, u"8"_s, u"--months"_s, u"24"_s, u"--save"_s, first}), 0);
    std::unique_ptr<Simulator> resumed;
    QCOMPARE(run({u"--seed"_s, u"9"_s, u"--load"_s, first, u"--months"_s, u"12"_s}, &resumed), 0);
    // A game starts in April 2025, and 24 months before the save plus 12 after it make three
    // years, hence April 2028.
    QCOMPARE(resumed->game()->year, 2028);
    QCOMPARE(resumed->game()->month, 4);

    // The same load and seed twice go on alike.
    std::unique_ptr<Simulator> again;
    QCOMPARE(run({u"--seed"_s, u"9"_s, u"--load"_s, first, u"--months"_s, u"12"_s}, &again), 0);
    QCOMPARE(again->game()->player_company->cash, resumed->game()->player_company->cash);
    QCOMPARE(again->game()->economy_factor, resumed->game()->economy_factor);
}

void TestSimSaves::a_missing_or_broken_save_stops_the_run()
{
    QTemporaryDir dir;
    // Exit code 2 covers both a file that is not there and one whose text breaks off in the
    // middle.
    QCOMPARE(run({u"--seed"_s, u"1"_s, u"--load"_s, dir.filePath(u"none.dat"_s), u"--months"_s,
                  u"1"_s}),
             2);
    QFile broken(dir.filePath(u"broken.dat"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"version\": 1, \"year\": ");
    // Closed before the run, so that the bytes are on disk when the simulator opens the file by
    // name.
    broken.close();
    QCOMPARE(run({u"--seed"_s, u"1"_s, u"--load"_s, broken.fileName(), u"--months"_s, u"1"_s}), 2);
}

void TestSimSaves::a_save_of_an_earlier_version_plays_on_as_it_did()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"play_on.csv"_s);
    QCOMPARE(run({u"--load"_s, OLD_SAVES + u"/long_game.dat"_s, u"--seed"_s, u"23"_s,
                  u"--months"_s, u"120"_s, u"--csv"_s, csv}),
             0);
    const QList<QByteArray> expected = read(OLD_SAVES + u"/long_game_play_on.csv"_s).split('\n');
    const QList<QByteArray> played = read(csv).split('\n');
    // Pins the length of the recording. If it could not be read, split would give a single empty
    // element and the loop below would have next to nothing to compare.
    QCOMPARE(expected.size(), qsizetype(121)); // 120 rows and the end of the last
    // Row by row: the first month that went another way says more than the whole file.
    for (qsizetype i = 0; i < std::min(expected.size(), played.size()); ++i)
        QVERIFY2(played[i] == expected[i],
                 qPrintable(u"row %1\nexpected %2\n     got %3"_s.arg(i).arg(
                     QString::fromUtf8(expected[i]), QString::fromUtf8(played[i]))));
    // Compared after the loop, so a run that went astray is reported by its first differing row
    // and not merely by its length.
    QCOMPARE(played.size(), expected.size());
}

void TestSimSaves::a_save_of_an_earlier_version_loads_in_the_game_page()
{
    QTemporaryDir dir;
    // The page's loader looks for savegame.dat, so the stored game is copied under that name,
    // which also keeps the page away from the original.
    QVERIFY(QFile::copy(OLD_SAVES + u"/long_game.dat"_s, dir.filePath(u"savegame.dat"_s)));
    ScriptedPrompt prompt;
    GameScreen screen(u"別の会社"_s, 10'000'000, nullptr, std::make_unique<Random>(1), &prompt);
    load_in_page(screen, prompt, dir.path());

    QCOMPARE(prompt.calls().last().title, u"読込完了"_s);
    QCOMPARE(screen.game().year, 2055);
    QCOMPARE(screen.game().player_company->name, OLD_PLAYER);
    // The saved log, down to its last line.
    QVERIFY(probe(screen).msg_log()->toPlainText().contains(u"[2054年12月] 資産税納税: $52,587,760"_s));
}

// The page has widgets, such as the QTextEdit of its log, and these need the application object
// that QTEST_MAIN creates.
QTEST_MAIN(TestSimSaves)
#include "test_sim_saves.moc"
