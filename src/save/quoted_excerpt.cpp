/*
 * Walks the text once, copying or escaping one character at a time until the text or the allowance
 * runs out.
 */
#include "save/quoted_excerpt.h"

using namespace Qt::StringLiterals;

QString quoted_excerpt(QStringView text, qsizetype max_chars)
{
    QString out = u"\""_s;
    qsizetype shown = 0;
    qsizetype i = 0;
    for (; i < text.size() && shown < max_chars; ++i, ++shown) {
        const QChar c = text[i];
        // The index moves by two here but the count by one, so a valid pair takes one place and is
        // never split.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()) {
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    if (i < text.size())
        out += u'…';
    out += u'"';
    return out;
}
