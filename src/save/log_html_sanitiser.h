#pragma once

#include <QString>
#include <QStringView>

// Rebuilds message-log HTML (as a rich-text box exports it) from its text, line breaks, bold
// and colours alone. Everything else — images, links, style sheets, scripts, fonts, unknown
// markup — is dropped, so a log read from a save file can name no image, file or link target.
// Paragraphs come out as <p> blocks without margins, one after the other; attributes are in
// single quotes; text is escaped; colours are "#rrggbb" or a plain colour name. Applying it
// twice gives the same text as applying it once.
//
// The log is also bounded, as the game page bounds its own: only the last MAX_LOG_LINES
// lines are kept, and a line keeps at most MAX_LOG_LINE_CHARS characters in at most
// MAX_LOG_LINE_RUNS pieces of one look (a line break is a piece). Text past that is dropped,
// so no input, however long, comes out longer than about 12 million characters. A game's own
// lines are far shorter: a time stamp, a message naming at most two companies.
inline constexpr int MAX_LOG_LINES = 5'000;
inline constexpr int MAX_LOG_LINE_CHARS = 300;
inline constexpr int MAX_LOG_LINE_RUNS = 16;

QString sanitise_log_html(QStringView html);
