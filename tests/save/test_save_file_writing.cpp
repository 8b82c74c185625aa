/*
 * Saves games to real files in temporary directories and checks what is on disk afterwards.
 * save_game_file returns an empty string on success and a reason on failure. The failure tests
 * bring about a refusal or an error, then check that the earlier content, or whatever stood at the
 * path, is unchanged. Several tests also list the directory, so a temporary file left behind would
 * be noticed.
 */
#include "save/save_file.h"
#include "save/save_limits.h"
#include "file_size_limit.h"
#include "sample_games.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& dir)
{
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot shows
    // up.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestSaveFileWriting : public QObject {
    Q_OBJECT
private slots:
    void the_save_file_is_savegame_dat_in_the_working_directory();
    void a_save_into_a_missing_directory_reports_why_and_creates_nothing();
    void a_save_onto_a_directory_reports_why_and_leaves_it_alone();
    void a_save_failing_part_way_leaves_the_earlier_save_whole();
    void a_save_onto_what_is_no_regular_file_is_refused_and_leaves_it_alone_data();
    void a_save_onto_what_is_no_regular_file_is_refused_and_leaves_it_alone();
    void a_save_through_a_symbolic_link_replaces_the_file_it_points_to();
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
    // The working directory belongs to the whole process. It is put back before the save's result
    // is checked, because a failed check returns at once and would leave later tests in this
    // directory.
    QVERIFY(QDir::setCurrent(dir.path()));
    auto game = make_new_game();
    const QString error = save_game_file(save_file_path(), *game, {});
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
    // The file inside shows that the directory was neither emptied nor replaced by a new one.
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
    // The earlier save must be larger than the limit set below; otherwise the next one, of much
    // the same size, might fit and not fail.
    QVERIFY(earlier.size() > 4096);

    // Makes the second state differ from the first, so a write that got through would change the
    // file.
    game->player_company->cash = 1;
    QString error;
    {
        // Writing stops with EFBIG once a file would pass 4096 bytes. The braces end the limit
        // before the checks below.
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        error = save_game_file(path, *game, u"later"_s);
    }
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG))); // the system's own reason
    QCOMPARE(contents(path), earlier);
    // The part already written must be gone as well, not lying beside the save.
    QCOMPARE(entries(dir.path()), QStringList{u"savegame.dat"_s});
}

void TestSaveFileWriting::a_save_onto_what_is_no_regular_file_is_refused_and_leaves_it_alone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << u"fifo"_s;
    QTest::newRow("a socket") << u"socket"_s;
    QTest::newRow("a character device") << u"device"_s;
    QTest::newRow("a link to a directory") << u"link to directory"_s;
}

void TestSaveFileWriting::a_save_onto_what_is_no_regular_file_is_refused_and_leaves_it_alone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    const QByteArray native = QFile::encodeName(path);
    int socket_fd = -1;
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == u"socket"_s) {
        socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Equal length is refused too, because the path needs a closing zero byte. The address was
        // zeroed above, so that byte is already in place after the copy.
        if (size_t(native.size()) >= sizeof(address.sun_path))
            QSKIP("the temporary folder's path is too long for a socket");
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        // Binding is what creates the socket's entry in the directory.
        QCOMPARE(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    } else if (kind == u"device"_s) {
        if (::geteuid() != 0)
            QSKIP("only root can make a device node");
        QCOMPARE(::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)), 0); // like /dev/null
    } else {
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        QVERIFY(QFile::link(dir.filePath(u"folder"_s), path));
    }
    // lstat looks at the entry itself; for the link row, stat would describe the folder behind it.
    struct stat before {};
    QCOMPARE(::lstat(native.constData(), &before), 0);

    auto game = make_new_game();
    const QString error = save_game_file(path, *game, {});
    // Closed before the checks, since a failed one returns from the function.
    if (socket_fd >= 0)
        ::close(socket_fd);
    QVERIFY2(error.contains(u"通常のファイルではありません"_s), qPrintable(error));
    struct stat after {};
    QCOMPARE(::lstat(native.constData(), &after), 0);
    // The mode holds the file type as well as the permissions. With the inode and device numbers
    // it shows that the same entry is still there.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

// Renaming a new file over the link would replace the link and leave slot1.dat old. The save has
// to follow the link and replace the file at its end.
void TestSaveFileWriting::a_save_through_a_symbolic_link_replaces_the_file_it_points_to()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    const QString target = dir.filePath(u"saves/slot1.dat"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"saves"_s));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QVERIFY(QFile::link(target, path));

    auto game = make_rich_game();
    QCOMPARE(save_game_file(path, *game, {}), QString());
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QVERIFY(contents(target).startsWith("{"));
    // The new file's temporary copy must not stay in the target's folder either.
    QCOMPARE(entries(dir.filePath(u"saves"_s)), QStringList{u"slot1.dat"_s});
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

    // Without write permission on the directory no file can be created or renamed in it, though
    // the existing save can still be read.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    game->month = 1;
    const QString error = save_game_file(path, *game, u"later"_s);
    // Permission is given back before the checks, so that the temporary directory can be removed
    // even if one of them fails.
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

    // One above the largest amount allowed. The error must give the path to the field, counting
    // companies from 0.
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
    // A hard link gives the same file a second name. Renaming a new file over the first name
    // leaves this one on the old content, whereas writing in place would change both.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second_name).constData()), 0);

    game->year += 1;
    QVERIFY(save_game_file(path, *game, u"new"_s).isEmpty());
    QCOMPARE(contents(second_name), old);
    // Shows that the second save took effect; without it, a save that did nothing would pass.
    QVERIFY(contents(path) != old);
}

QTEST_GUILESS_MAIN(TestSaveFileWriting)
#include "test_save_file_writing.moc"
