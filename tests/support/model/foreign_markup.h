#pragma once

#include <QRegularExpression>
#include <QString>

// Whatever went into the log sanitiser, only its own markup may come out: what is left of
// `html` once that markup is removed, when it still holds markup; empty when it is clean.
// Shared by the sanitiser's tests and both fuzzers, so they all hold it to one standard.
inline QString foreign_markup(const QString& html)
{
    using namespace Qt::StringLiterals;
    static const QRegularExpression own(
        uR"(<p style='margin-top:0px; margin-bottom:0px; white-space:pre-wrap;'>|</p>|<br />|)"
        uR"(<span style='(font-weight:700;)? ?(color:(#[0-9a-f]{6}|[a-z]{1,32});)?'>|</span>|)"
        uR"(&(amp|lt|gt|quot);)"_s);
    QString rest = html;
    rest.remove(own);
    for (QChar c : {QChar(u'<'), QChar(u'>'), QChar(u'&')}) {
        if (rest.contains(c))
            return rest;
    }
    return {};
}
