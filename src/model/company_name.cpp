/*
 * Measures, cuts and cleans company names. Qt's grapheme finder supplies the boundaries for length
 * and cut, while has_unprintable and fitted walk the UTF-16 units themselves and must agree on
 * what is dropped. fitted always ends in cut, so its result keeps both bounds.
 */
#include "model/company_name.h"

#include <QTextBoundaryFinder>

namespace CompanyName {

int length(QStringView name)
{
    if (name.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name.data(), int(name.size()));
    int count = 0;
    // The finder returns -1 once the end is passed, which stops the count.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString cut(QStringView name, int max_length, int max_units)
{
    if (name.isEmpty())
        return {};
    // One unit past the bound is enough to tell where the characters within it end, and a
    // pasted megabyte is not looked at whole.
    name = name.left(max_units + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name.data(), int(name.size()));
    qsizetype end = 0;
    for (int count = 0; count < max_length; ++count) {
        const qsizetype next = finder.toNextBoundary();
        // A cluster split by the shortening above ends at max_units + 1, so it is refused and end
        // stays at the last whole character.
        if (next < 0 || next > max_units)
            break;
        end = next;
    }
    return name.left(end).toString();
}

bool has_unprintable(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.category() == QChar::Other_Control)
            return true;
        // Step over a valid pair whole, or its low half would be taken for a stray one.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return true;
    }
    return false;
}

QString fitted(QStringView name)
{
    if (!has_unprintable(name))
        return cut(name);
    QString printable;
    printable.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            printable += c;
            printable += name[++i];
        } else if (c.category() != QChar::Other_Control && !c.isSurrogate()) {
            printable += c;
        }
    }
    // Cutting comes last, so dropped characters use up none of the 40.
    return cut(printable);
}

}
