#include "model/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& override_dir()
{
    static QString dir;
    return dir;
}
} // namespace

QString resource_directory()
{
    if (!override_dir().isEmpty())
        return override_dir();
    // An installed program has its own media folder at a fixed place beside it (from
    // <prefix>/games, ../share/corvane-rts); a program in a build tree has none there.
    if (QCoreApplication::instance()) {
        const QDir app_dir(QCoreApplication::applicationDirPath());
        const QFileInfo installed(
            app_dir.absoluteFilePath(QStringLiteral(CORVANE_MEDIA_FROM_BIN)));
        if (installed.isDir())
            return installed.canonicalFilePath();
    }
    return QDir::current().absolutePath();
}

QString resource_path(const QString& file_name)
{
    return QDir(resource_directory()).filePath(file_name);
}

void override_resource_directory(const QString& directory)
{
    override_dir() = directory.isEmpty() ? QString() : QDir(directory).absolutePath();
}
