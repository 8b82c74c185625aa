/*
 * Sets symbolic links as traps for file code; in the loop, the first link dangles until the second
 * is made.
 */
#include "hostile_paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

bool link_to_endless_file(const QString& path)
{
    const QString endless = u"/proc/self/pagemap"_s;
    return QFile(endless).open(QIODevice::ReadOnly) && QFile::link(endless, path);
}

bool make_link_loop(const QString& path)
{
    const QString other = path + u".other"_s;
    return QFile::link(other, path) && QFile::link(path, other);
}
