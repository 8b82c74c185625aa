/*
 * Checks that save_game_file either replaces the save completely or leaves everything as it was.
 * The function returns an error text, empty on success, so the tests provoke a failure, look for a
 * text, and then compare the earlier file's bytes and the directory's listing. The failures come
 * from a missing directory, a directory in the file's place, a write cut short, missing permission
 * and a state beyond the limits.
 */
#include "rules/save_file.h"
#include "rules/save_limits.h"
#include "sample_games.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives empty bytes for a file that cannot be opened as well as for an empty one, so a comparison
// proves something only if the expected bytes are not empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are listed too, so that a temporary file left behind shows up even if its name
// starts with a dot.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Makes every file write of this process beyond `bytes` fail (EFBIG), as a full disk would,
// for as long as it lives. Works for root too, unlike a read-only directory.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Must come before the limit is lowered: by default SIGXFSZ ends the process, and only
        // when it is ignored does the write return an error instead.
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler does; the other way round, a long write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    // The constructor has no other way to report failure. A test must ask, or it might run without
    // any limit.
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace

class TestSaveFileWriting : public QObject {
    Q_OBJECT
private slots:
    void the_save_file_is_savegame_dat_in_the_working_directory();
    void a_save_into_a_missing_directory_reports_why_and_creates_nothing();
    void a_save_onto_a_directory_reports_why_and_leaves_it_alone();
    void a_save_failing_part_way_leaves_the_earlier_save_whole();
    void a_save_into_a_read_only_directory_leaves_the_earlier_save_whole();
    void a_state_that_could_not_be_loaded_is_not_written();
    void a_reader_of_the_old_file_never_sees_a_half_written_one();
};

void TestSaveFileWriting::the_save_file_is_savegame_dat_in_the_working_directory()
{
    QCOMPARE(save_file_path(), QDir::current().absoluteFilePath(u"savegame.dat"_s));
    QCOMPARE(save_file_path(u"/some/where"_s), u"/some/where/savegame.dat"_s);

    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    auto game = make_new_game();
    const QString error = save_game_file(save_file_path(), *game, {});
    // Back to the old directory before the result is checked, because a failing check returns at
    // once and would leave the later tests in a directory that is about to be deleted.
    QVERIFY(QDir::setCurrent(before));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(entries(dir.path()), QStringList{u"savegame.dat"_s});
}

void TestSaveFileWriting::a_save_into_a_missing_directory_reports_why_and_creates_nothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no-such-folder/savegame.dat"_s);
    auto game = make_new_game();
    QVERIFY(!save_game_file(path, *game, {}).isEmpty());
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestSaveFileWriting::a_save_onto_a_directory_reports_why_and_leaves_it_alone()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(u"savegame.dat"_s));
    // A file inside makes it visible whether the directory's contents survive, not just its name.
    QFile inside(path + u"/keep"_s);
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();

    auto game = make_new_game();
    QVERIFY(!save_game_file(path, *game, {}).isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(entries(path), QStringList{u"keep"_s});
    QCOMPARE(entries(dir.path()), QStringList{u"savegame.dat"_s});
}

void TestSaveFileWriting::a_save_failing_part_way_leaves_the_earlier_save_whole()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto game = make_rich_game();
    QVERIFY(save_game_file(path, *game, u"earlier"_s).isEmpty());
    const QByteArray earlier = contents(path);
    // The later save is about the same size, so this makes sure that it runs into the limit of
    // 4096 bytes part way.
    QVERIFY(earlier.size() > 4096);

    game->player_company->cash = 1;
    QString error;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        error = save_game_file(path, *game, u"later"_s);
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), earlier);
    QCOMPARE(entries(dir.path()), QStringList{u"savegame.dat"_s});
}

void TestSaveFileWriting::a_save_into_a_read_only_directory_leaves_the_earlier_save_whole()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only directories; the part-way failure covers this");
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto game = make_new_game();
    QVERIFY(save_game_file(path, *game, u"earlier"_s).isEmpty());
    const QByteArray earlier = contents(path);

    // Without write permission no file can be created or renamed in the directory, while read and
    // execute still let the earlier save be opened.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    game->month = 1;
    const QString error = save_game_file(path, *game, u"later"_s);
    // Restored before the checks, since a failing one returns early and the temporary directory
    // could then not remove its contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), earlier);
}

void TestSaveFileWriting::a_state_that_could_not_be_loaded_is_not_written()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto game = make_rich_game();
    QVERIFY(save_game_file(path, *game, {}).isEmpty());
    const QByteArray earlier = contents(path);

    // One past the largest amount allowed. The error must name the place by its path in the save,
    // and the refusal must leave the earlier file untouched.
    game->companies[2]->cash = SaveLimits::MAX_AMOUNT + 1;
    const QString error = save_game_file(path, *game, {});
    QVERIFY2(error.contains(u"companies[2].cash"_s), qPrintable(error));
    QCOMPARE(contents(path), earlier);
    QCOMPARE(entries(dir.path()), QStringList{u"savegame.dat"_s});
}

// The new file is written beside the old one and renamed over it: a reader that opened the
// old file (here: a second name for it) keeps the complete old content.
void TestSaveFileWriting::a_reader_of_the_old_file_never_sees_a_half_written_one()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto game = make_rich_game();
    QVERIFY(save_game_file(path, *game, u"old"_s).isEmpty());
    const QByteArray old = contents(path);
    const QString second_name = dir.filePath(u"reader"_s);
    // A hard link is a second name for the same file on disk. Writing in place would change what
    // this name shows; renaming a new file over the path leaves it with the old content.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second_name).constData()), 0);

    game->year += 1;
    QVERIFY(save_game_file(path, *game, u"new"_s).isEmpty());
    QCOMPARE(contents(second_name), old);
    QVERIFY(contents(path) != old);
}

QTEST_GUILESS_MAIN(TestSaveFileWriting)
#include "test_save_file_writing.moc"
