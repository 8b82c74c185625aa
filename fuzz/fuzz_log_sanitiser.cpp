// libFuzzer target over the log sanitiser alone (it also runs inside the save decoder, but
// there only behind a valid record). Whatever the input: only the sanitiser's own markup
// comes out, and sanitising the output again changes nothing.

#include "save/log_html_sanitiser.h"
#include "foreign_markup.h"

#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString once = sanitise_log_html(html);
    if (QString f = foreign_markup(once); !f.isEmpty()) {
        std::fprintf(stderr, "foreign markup: %s\n", qPrintable(f));
        std::abort();
    }
    if (sanitise_log_html(once) != once) {
        std::fprintf(stderr, "not stable:\n%s\n%s\n", qPrintable(once),
                     qPrintable(sanitise_log_html(once)));
        std::abort();
    }
    return 0;
}
