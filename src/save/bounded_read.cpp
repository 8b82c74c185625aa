#include "save/bounded_read.h"

#include <QIODevice>
#include <algorithm>

QByteArray read_bounded(QIODevice& device, qint64 max_bytes)
{
    // Whole chunks of a size every kernel file takes (pagemap wants multiples of 8).
    constexpr qint64 CHUNK = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= max_bytes) {
        const qsizetype at = bytes.size();
        bytes.resize(at + CHUNK);
        const qint64 n = device.read(bytes.data() + at, CHUNK);
        bytes.resize(at + std::max<qint64>(n, 0));
        if (n <= 0)
            break;
    }
    return bytes;
}
