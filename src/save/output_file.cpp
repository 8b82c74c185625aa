#include "save/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The file a write to `path` ends up in: a symbolic link's target (through a chain of links),
// otherwise the path itself.
QString written_file(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical; // a dangling link: its target
}

QString system_reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString OutputFile::path_problem(const QString& path)
{
    if (path.isEmpty())
        return u"ファイル名がありません"_s;
    // A loop of links or a folder that may not be searched: the system's reason, before a
    // loop's link could be mistaken for a file to replace.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno != ENOENT)
        return system_reason();
    const QFileInfo target(written_file(path));
    if (target.exists() && !target.isFile())
        return u"%1 は通常のファイルではありません"_s.arg(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return u"フォルダ %1 がありません"_s.arg(QDir::toNativeSeparators(folder.filePath()));
    // The new file is made in the folder and put in place of a file that must be writable
    // itself: a read-only file or file system is refused with its reason, and left alone.
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0)
        return system_reason();
    if (target.exists() && ::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0)
        return system_reason();
    return {};
}

OutputFile::OutputFile(const QString& path) : path_(path) {}

OutputFile::~OutputFile()
{
    if (file_ && file_->isOpen())
        file_->cancelWriting();
}

bool OutputFile::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = reason;
    if (file_ && file_->isOpen())
        file_->cancelWriting();
    return false;
}

bool OutputFile::open()
{
    if (const QString problem = path_problem(path_); !problem.isEmpty())
        return fail(problem);
    file_ = std::make_unique<QSaveFile>(written_file(path_));
    // Unbuffered, so a write that does not fit fails at once with the system's reason instead
    // of later, inside the commit, as an unknown error.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_->errorString());
    return true;
}

bool OutputFile::writable()
{
    if (!error_.isEmpty() || !file_ || !file_->isOpen())
        return fail(u"ファイルが開かれていません"_s);
    return true;
}

bool OutputFile::write(const QByteArray& bytes)
{
    if (!writable())
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file_->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file_->errorString());
        done += qsizetype(n);
    }
    return true;
}

bool OutputFile::sync()
{
    if (!writable())
        return false;
    if (::fdatasync(file_->handle()) != 0)
        return fail(system_reason());
    return true;
}

bool OutputFile::commit()
{
    if (!writable())
        return false;
    if (!file_->commit())
        return fail(file_->errorString());
    return true;
}
