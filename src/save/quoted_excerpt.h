#pragma once

#include <QString>
#include <QStringView>

// A value from a file, a script or the command line as a refusal may quote it: in double
// quotes, at most `max_chars` characters followed by "…" when it goes on, and every control
// character, NUL or half of a surrogate pair written as \uXXXX, so a message never carries a
// megabyte or an escape sequence to the screen or the terminal.
QString quoted_excerpt(QStringView text, qsizetype max_chars = 32);
