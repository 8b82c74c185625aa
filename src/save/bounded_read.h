#pragma once

#include <QByteArray>

class QIODevice;

// Reads `device` to its end but never more than `max_bytes` and one chunk: a file that
// reports a size of 0 and streams without end (/proc/self/pagemap, a device) stops there.
// The result is longer than `max_bytes` exactly when the file is. Errors are left on the
// device (its errorString).
QByteArray read_bounded(QIODevice& device, qint64 max_bytes);
