/*
 * Splits a line into emoji and text runs, lays them out on one baseline and draws each kind its
 * own way. Text runs go to the painter as text, while emoji runs come from a shared cache of
 * ready-drawn images that serves measuring as well as painting. The centred block and the single
 * label line share this layout and differ in how they take the height of text runs. The cache has
 * no lock, so measuring and drawing must not run on two threads at once.
 */
#include "ui/widgets/emoji_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QTextLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Characters that belong to the emoji before them: variation selector, joiner, keycap,
// tag characters.
bool is_emoji_continuation(char32_t cp)
{
    return cp == 0xFE0F || cp == 0x200D || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Characters of the basic plane shown as emoji by default (Emoji_Presentation).
bool is_bmp_emoji(char32_t cp)
{
    // Both ends of each pair are included, so a lone character is written as a pair of equal
    // values.
    static constexpr char32_t ranges[][2] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},
        {0x25FD, 0x25FE}, {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F},
        {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
        {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA},
        {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
        {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797},
        {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},
        {0x2B55, 0x2B55},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](const auto& r) { return cp >= r[0] && cp <= r[1]; });
}

bool starts_emoji(char32_t cp, char32_t next)
{
    // A following U+FE0F asks for the emoji form, whatever the character: the digit in the
    // sequence 1, U+FE0F, U+20E3 starts a keycap emoji, while a 1 without the selector stays text.
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || next == 0xFE0F || is_bmp_emoji(cp);
}

// Colour emoji come from bitmap strikes that the font engine loads and rescales at every
// use, measuring included: a third of a millisecond per glyph, and a map repaint draws
// hundreds. So each emoji run is measured and drawn once per font, pen and pixel ratio.
struct EmojiImage {
    QImage image;   // the run drawn with its baseline origin at -offset
    QPointF offset; // top-left of the image relative to the baseline origin
    // How far the line moves on after the run; the image itself is usually wider, because of the
    // margin around it.
    qreal advance = 0;
};

// The reference holds only until the next call, which may clear the cache or move its entries as
// it grows. Callers therefore copy the advance or draw the image at once.
const EmojiImage& emoji_image(const QString& run, const QFont& font, const QColor& pen,
                              qreal ratio)
{
    // An image rather than a pixmap: it may outlive the application object.
    static QHash<QString, EmojiImage> cache;
    // All that changes the drawn picture has to be in the key, the pen's alpha included, or a run
    // would come back in another look.
    const QString key =
        u"%1|%2|%3|%4"_s.arg(run, font.key(), pen.name(QColor::HexArgb)).arg(ratio);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // A plain cap on memory: dropped images are simply made again when next asked for.
    if (cache.size() > 1000)
        cache.clear();

    const QFontMetricsF metrics(font);
    EmojiImage made;
    made.advance = metrics.horizontalAdvance(run);
    // The glyph may reach beyond its advance; the box is taken generously around it.
    const QRect box = metrics.boundingRect(run)
                          .united(QRectF(0, -metrics.ascent(), made.advance,
                                         metrics.ascent() + metrics.descent()))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
    // The box is measured from the baseline origin, so its top is normally negative. With a box
    // starting at (-1, -19) the run is drawn at (1, 19) inside the image, and adding the offset
    // when the image is placed brings the baseline back to where the line has it.
    made.offset = box.topLeft();
    // The image is sized in device pixels, and the ratio set next lets the painter go on in
    // logical units: a box 22 wide at ratio 2 gets 44 pixels.
    made.image = QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    made.image.setDevicePixelRatio(ratio);
    made.image.fill(Qt::transparent);
    QPainter p(&made.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setFont(font);
    p.drawText(QPointF(-box.x(), -box.y()), run);
    p.end();
    return *cache.insert(key, made);
}

// widths[i] belongs to runs[i], and width is their sum. Ascent and descent are each the largest
// found in the line, so that all runs can stand on one baseline.
struct LineLayout {
    QList<TextRun> runs;
    QList<qreal> widths;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

} // namespace

const QStringList& emoji_families()
{
    // Looked up once and kept, so a family added after the first call is not noticed. The font
    // database needs the application object, which must exist by then.
    static const QStringList families = [] {
        QStringList found;
        for (const QString& name : {u"Noto Color Emoji"_s, u"Apple Color Emoji"_s,
                                    u"Segoe UI Emoji"_s, u"Twemoji"_s}) {
            if (QFontDatabase::hasFamily(name))
                found << name;
        }
        return found;
    }();
    return families;
}

QFont emoji_font(const QFont& base)
{
    QStringList families = emoji_families();
    if (families.isEmpty())
        return base;
    // The base font's own families stay at the end of the list for characters that the emoji
    // families lack.
    const QStringList own = base.families().isEmpty() ? QStringList{base.family()} : base.families();
    families += own;
    QFont font = base;
    font.setFamilies(families);
    return font;
}

QFont emoji_fallback_font(const QFont& base)
{
    // The face as resolved, not as named: a named face that is missing would otherwise
    // leave the first emoji family as the font of every character.
    QFont font = base;
    font.setFamilies(QStringList{QFontInfo(base).family()} + emoji_families());
    return font;
}

QList<TextRun> emoji_runs(const QString& line)
{
    // Works on code points, because an emoji beyond the basic plane takes two QChars and must not
    // be cut between them.
    const QList<uint> cps = line.toUcs4();
    QList<TextRun> runs;
    // Opens a new run only when the kind changes, so neighbouring emoji share one: "A⚡⚡1" gives
    // the runs "A", "⚡⚡" and "1".
    auto append = [&runs](char32_t cp, bool emoji) {
        if (runs.isEmpty() || runs.back().emoji != emoji)
            runs.append({QString(), emoji});
        runs.back().text += QString::fromUcs4(&cp, 1);
    };
    bool in_emoji = false;
    for (qsizetype i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        const char32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
        // Continuations count only right after an emoji, so a joiner between ordinary letters
        // stays text. in_emoji is left true, which lets several of them follow one another.
        if (in_emoji && is_emoji_continuation(cp)) {
            append(cp, true);
            continue;
        }
        in_emoji = starts_emoji(cp, next);
        append(cp, in_emoji);
    }
    return runs;
}

namespace {

// One line's runs with their widths. `as_laid_out` takes each text run's height from a text
// layout, fallback faces included, as a label measures it; otherwise from `base` alone.
LineLayout lay_out_line(const QString& line, const QFont& base, const QFont& symbols,
                        const QColor& pen, qreal ratio, bool as_laid_out)
{
    const QFontMetricsF text_metrics(base);
    const QFontMetricsF emoji_metrics(symbols);
    LineLayout layout;
    layout.runs = emoji_runs(line);
    // Starting from the base font gives an empty line, which has no runs, the height of a line of
    // text; a blank line in a block thus keeps its room.
    layout.ascent = text_metrics.ascent();
    layout.descent = text_metrics.descent();
    for (const TextRun& run : layout.runs) {
        qreal w = 0;
        if (run.emoji) {
            // This also makes the image, so drawing with the same font, pen and ratio finds it
            // ready.
            w = emoji_image(run.text, symbols, pen, ratio).advance;
            layout.ascent = std::max(layout.ascent, emoji_metrics.ascent());
            layout.descent = std::max(layout.descent, emoji_metrics.descent());
        } else if (as_laid_out) {
            QTextLayout text(run.text, base);
            text.beginLayout();
            const QTextLine laid = text.createLine();
            text.endLayout();
            w = laid.horizontalAdvance();
            layout.ascent = std::max(layout.ascent, laid.ascent());
            layout.descent = std::max(layout.descent, laid.descent());
        } else {
            w = text_metrics.horizontalAdvance(run.text);
        }
        layout.widths << w;
        layout.width += w;
    }
    return layout;
}

void draw_line(QPainter& painter, const LineLayout& line, QPointF origin, const QFont& base,
               const QFont& symbols, const QColor& pen, qreal ratio)
{
    qreal x = origin.x();
    for (qsizetype i = 0; i < line.runs.size(); ++i) {
        if (line.runs[i].emoji) {
            const EmojiImage& e = emoji_image(line.runs[i].text, symbols, pen, ratio);
            painter.drawImage(QPointF(x, origin.y()) + e.offset, e.image);
        } else {
            // The painter keeps this font afterwards; a caller that needs its own back has to
            // restore it.
            painter.setFont(base);
            painter.drawText(QPointF(x, origin.y()), line.runs[i].text);
        }
        // Moves on by the laid-out width instead of measuring again, so the line ends where the
        // alignment computed from layout.width expects it.
        x += line.widths[i];
    }
}

qreal device_ratio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace

void draw_emoji_text(QPainter& painter, const QRect& rect, const QString& text, const QFont& base)
{
    const QFont symbols = emoji_font(base);
    const qreal ratio = device_ratio(painter);
    const QColor pen = painter.pen().color();
    QList<LineLayout> lines;
    qreal total_height = 0;
    for (const QString& line : text.split(u'\n')) {
        lines << lay_out_line(line, base, symbols, pen, ratio, false);
        total_height += lines.back().ascent + lines.back().descent;
    }

    // QRectF puts the centre at the true middle, (50, 10) for a 100x20 rect at the origin, where
    // QRect would round down to (49, 9).
    const QRectF area(rect);
    // The block is centred as a whole, then each line on its own: lines totalling 30 in a rect 100
    // high from 0 start at 35. Text taller than the rect sticks out equally above and below.
    qreal top = area.center().y() - total_height / 2;
    for (const LineLayout& line : lines) {
        const qreal x = area.center().x() - line.width / 2;
        draw_line(painter, line, QPointF(x, top + line.ascent), base, symbols, pen, ratio);
        top += line.ascent + line.descent;
    }
}

QSizeF emoji_line_size(const QString& line, const QFont& base, const QColor& pen, qreal ratio)
{
    const LineLayout layout = lay_out_line(line, base, emoji_font(base), pen, ratio, true);
    return {layout.width, layout.ascent + layout.descent};
}

void draw_emoji_line(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                     const QString& line, const QFont& base)
{
    const QFont symbols = emoji_font(base);
    const qreal ratio = device_ratio(painter);
    const QColor pen = painter.pen().color();
    const LineLayout layout = lay_out_line(line, base, symbols, pen, ratio, true);
    const QRectF area(rect);
    // Left and top hold when no other flag is set. The flags are taken as they stand, with no
    // regard to the layout direction.
    qreal x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.right() + 1 - layout.width;
    else if (alignment & Qt::AlignHCenter)
        x = area.center().x() - layout.width / 2;
    const qreal height = layout.ascent + layout.descent;
    qreal top = area.top();
    if (alignment & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        top = area.top() + (area.height() - height) / 2;
    draw_line(painter, layout, QPointF(x, top + layout.ascent), base, symbols, pen, ratio);
}

bool has_emoji(const QString& text)
{
    const QList<TextRun> runs = emoji_runs(text);
    return std::any_of(runs.cbegin(), runs.cend(), [](const TextRun& run) { return run.emoji; });
}

QString emoji_html(const QString& text)
{
    const QStringList families = emoji_families();
    QString html;
    for (const TextRun& run : emoji_runs(text)) {
        // Escaped before the span is put around it, so a typed "<" shows as a character while the
        // span stays markup. Newlines are not turned into line breaks.
        const QString escaped = run.text.toHtmlEscaped();
        if (run.emoji && !families.isEmpty())
            html += u"<span style=\"font-family:'%1';\">%2</span>"_s.arg(families.first(), escaped);
        else
            html += escaped;
    }
    return html;
}
