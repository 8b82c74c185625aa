#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;
class QColor;
class QRect;

// Colour emoji next to ordinary text. A plain font fallback draws symbols such as ☀️ or ⚡
// from the first text font that has them, in black and white; and an emoji font put first
// for a whole text would also draw its digits and spaces. So emoji runs and text runs are
// drawn each with its own font.

struct TextRun {
    QString text;
    bool emoji = false;

    bool operator==(const TextRun&) const = default;
};

// The installed colour emoji families, best first (empty when none is installed).
const QStringList& emoji_families();

// `base` with the colour emoji families put before its own families.
QFont emoji_font(const QFont& base);

// `base` in the face it is drawn in, with the colour emoji families after that face: a
// symbol the face lacks, such as ⚡, comes in colour rather than from a black-and-white
// fallback, while the text itself, spaces and digits included, stays in `base`'s face.
QFont emoji_fallback_font(const QFont& base);

// One line split into emoji runs and text runs, in order.
QList<TextRun> emoji_runs(const QString& line);

// Draws `text` (lines separated by \n) centred in `rect`, emoji runs in the emoji font and
// the rest in `base`, with the painter's pen.
void draw_emoji_text(QPainter& painter, const QRect& rect, const QString& text, const QFont& base);

// One line as a label lays it out, the line as tall as the tallest face in it, fallback
// faces included: its width and height, and the line drawn in `rect` as `alignment` places
// it, with the painter's pen. Each emoji run is measured and drawn once, then reused: Qt
// decodes a colour glyph again at every measuring and shaping of a text that holds it.
QSizeF emoji_line_size(const QString& line, const QFont& base, const QColor& pen, qreal ratio);
void draw_emoji_line(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                     const QString& line, const QFont& base);

// Whether `text` holds an emoji run.
bool has_emoji(const QString& text);

// `text` as rich text: escaped, with its emoji runs set in the emoji font.
QString emoji_html(const QString& text);
