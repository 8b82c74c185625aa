/*
 * Splits text into runs of emoji and ordinary characters so that each kind can be shown in a
 * fitting font. emoji_runs() makes the split; draw_emoji_text() measures and paints the runs of
 * each line, and emoji_html() wraps the emoji ones in a styled span. Both rely on
 * emoji_families(), the list of known emoji fonts found on this system.
 */
#include "ui/emoji_text.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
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

// A variation selector U+FE0F coming next asks for the emoji form, so U+2764, which is in neither
// range, starts an emoji only when the selector follows it.
bool starts_emoji(char32_t cp, char32_t next)
{
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || next == 0xFE0F || is_bmp_emoji(cp);
}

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
    // Filled on the first call and kept from then on, so that call must come after the
    // QGuiApplication exists, and a font installed later is not noticed.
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
    // The emoji families go in front so they are tried first; the base font's own stay behind them
    // for characters they lack.
    const QStringList own = base.families().isEmpty() ? QStringList{base.family()} : base.families();
    families += own;
    QFont font = base;
    font.setFamilies(families);
    return font;
}

QList<TextRun> emoji_runs(const QString& line)
{
    // Works on whole code points, because an emoji from U+1F000 up takes two UTF-16 units in a
    // QString and must not be cut between them.
    const QList<uint> cps = line.toUcs4();
    QList<TextRun> runs;
    auto append = [&runs](char32_t cp, bool emoji) {
        if (runs.isEmpty() || runs.back().emoji != emoji)
            runs.append({QString(), emoji});
        runs.back().text += QString::fromUcs4(&cp, 1);
    };
    bool in_emoji = false;
    for (qsizetype i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        const char32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
        // Continuations count only after an emoji. In the keycap 1, U+FE0F, U+20E3 the digit
        // starts an emoji because of the selector after it, and the other two join its run; a lone
        // U+20E3 after plain text stays text.
        if (in_emoji && is_emoji_continuation(cp)) {
            append(cp, true);
            continue;
        }
        in_emoji = starts_emoji(cp, next);
        append(cp, in_emoji);
    }
    return runs;
}

void draw_emoji_text(QPainter& painter, const QRect& rect, const QString& text, const QFont& base)
{
    const QFont symbols = emoji_font(base);
    const QFontMetricsF text_metrics(base);
    const QFontMetricsF emoji_metrics(symbols);

    QList<LineLayout> lines;
    qreal total_height = 0;
    // The first pass only measures, since the height of all lines must be known before the first
    // can be placed. An empty line has no runs but keeps the text font's height.
    for (const QString& line : text.split(u'\n')) {
        LineLayout layout;
        layout.runs = emoji_runs(line);
        layout.ascent = text_metrics.ascent();
        layout.descent = text_metrics.descent();
        for (const TextRun& run : layout.runs) {
            const QFontMetricsF& m = run.emoji ? emoji_metrics : text_metrics;
            const qreal w = m.horizontalAdvance(run.text);
            layout.widths << w;
            layout.width += w;
            layout.ascent = std::max(layout.ascent, m.ascent());
            layout.descent = std::max(layout.descent, m.descent());
        }
        total_height += layout.ascent + layout.descent;
        lines << layout;
    }

    const QRectF area(rect);
    // Centres the block as a whole, so text taller than the rectangle spills equally above and
    // below it.
    qreal top = area.center().y() - total_height / 2;
    for (const LineLayout& line : lines) {
        qreal x = area.center().x() - line.width / 2;
        const qreal baseline = top + line.ascent;
        for (qsizetype i = 0; i < line.runs.size(); ++i) {
            painter.setFont(line.runs[i].emoji ? symbols : base);
            painter.drawText(QPointF(x, baseline), line.runs[i].text);
            x += line.widths[i];
        }
        top += line.ascent + line.descent;
    }
}

QString emoji_html(const QString& text)
{
    const QStringList families = emoji_families();
    QString html;
    for (const TextRun& run : emoji_runs(text)) {
        const QString escaped = run.text.toHtmlEscaped();
        // Both values go through one arg() call, which fills the places in a single pass, so a %1
        // or %2 within the text itself is left alone.
        if (run.emoji && !families.isEmpty())
            html += u"<span style=\"font-family:'%1';\">%2</span>"_s.arg(families.first(), escaped);
        else
            html += escaped;
    }
    return html;
}
