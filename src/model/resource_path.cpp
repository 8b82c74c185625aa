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

// The install step leaves this marker beside the media, so an installed executable
// can tell its own resource folder from an unrelated one.
constexpr auto MARKER = ".corvane-resources";
}

QString resource_directory()
{
    if (!override_dir().isEmpty())
        return override_dir();
    if (QCoreApplication::instance()) {
        const QDir app_dir(QCoreApplication::applicationDirPath());
        const QString installed =
            app_dir.absoluteFilePath(QStringLiteral(CORVANE_MEDIA_FROM_BIN));
        if (QFileInfo::exists(QDir(installed).filePath(QLatin1String(MARKER))))
            return QDir(installed).canonicalPath();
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
