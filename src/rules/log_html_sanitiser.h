#pragma once

#include <QString>
#include <QStringView>

// Rebuilds message-log HTML (as a rich-text box exports it) from its text, line breaks, bold
// and colours alone. Everything else — images, links, style sheets, scripts, fonts, unknown
// markup — is dropped, so a log read from a save file can name no image, file or link target.
// Paragraphs come out as <p> blocks without margins, one after the other; attributes are in
// single quotes; text is escaped; colours are "#rrggbb" or a plain colour name. Applying it
// twice gives the same text as applying it once.
QString sanitise_log_html(QStringView html);
