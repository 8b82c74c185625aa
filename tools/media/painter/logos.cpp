/*
 * Draws three logos, each a symbol in a 200 px square followed by a name, on a transparent image.
 * Each logo function passes its coloured runs and a font to canvas_with_name, which measures the
 * text, sizes the image to it and fills in the letters. The logo function then opens a painter of
 * its own on the returned image and draws the symbol in the empty square at the left, in fixed
 * coordinates around (100, 100).
 */
#include "logos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int HEIGHT = 200;
constexpr int MARK = 200; // the symbol's square, left of the name
constexpr int GAP = 28;

// One run of a name in its own colour.
using Run = std::pair<QString, QColor>;

QFont name_font(const QString& family, int pixels, bool italic = false, double spacing = 0)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Each run is measured alone, just as canvas_with_name advances from run to run, so the width and
// the drawing agree.
double runs_width(const std::vector<Run>& runs, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const auto& run : runs)
        width += metrics.horizontalAdvance(run.first);
    return width;
}

// A canvas wide enough for the mark and the name; the name is drawn centred on the
// mark's middle line and the painter is handed back for the mark.
QImage canvas_with_name(const std::vector<Run>& runs, const QFont& font)
{
    // Rounded up so a fraction of a pixel is not lost, with 12 px spare at the right: runs of
    // 300.4 px give 200 + 28 + 301 + 12 = 541.
    const int width = MARK + GAP + int(std::ceil(runs_width(runs, font))) + 12;
    QImage image(width, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QFontMetricsF metrics(font);
    // y grows downwards, so half the capital height below the middle centres the capitals: at a
    // height of 70 the baseline is 135 and they span 65 to 135.
    const double baseline = HEIGHT / 2.0 + (metrics.capHeight()) / 2.0;
    double x = MARK + GAP;
    for (const auto& [text, color] : runs) {
        QPainterPath path;
        path.addText(QPointF(x, baseline), font, text);
        p.fillPath(path, color);
        x += metrics.horizontalAdvance(text);
    }
    return image;
}

QPolygonF regular_polygon(QPointF centre, double radius, int sides, double turn_degrees)
{
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        const double a = (turn_degrees + 360.0 * i / sides) * M_PI / 180.0;
        polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

} // namespace

QImage velk40_logo()
{
    const QColor amber(0xff, 0xb3, 0x00);
    QImage image = canvas_with_name({{u"VELK"_s, Qt::white}, {u"-40"_s, amber}},
                                    name_font(u"DejaVu Sans"_s, 92));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(MARK / 2.0, HEIGHT / 2.0);
    // A hexagon like a bolt head, holding a broad V.
    p.setPen(QPen(amber, 12, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Turned by 30 degrees, the corners fall at 30, 90, 150 and so on, which puts one at the top
    // and one at the bottom.
    p.drawPolygon(regular_polygon(centre, 86, 6, 30));
    QPolygonF v;
    v << QPointF(48, 58) << QPointF(78, 58) << QPointF(100, 118) << QPointF(122, 58)
      << QPointF(152, 58) << QPointF(114, 150) << QPointF(86, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(v);
    return image;
}

QImage halvenmark_logo()
{
    const QColor teal(0x4d, 0xd0, 0xe1);
    QImage image = canvas_with_name({{u"HALVEN"_s, Qt::white}, {u"MARK"_s, teal}},
                                    name_font(u"DejaVu Sans"_s, 76, false, 3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(100 - 78, 100 - 78, 156, 156);
    // A disc cut in half: the lower half solid, the upper half an outline, a bar between.
    QPainterPath lower;
    lower.moveTo(disc.left(), 100);
    // Qt counts angles anticlockwise from three o'clock, so this runs from the left end through
    // the bottom to the right.
    lower.arcTo(disc, 180, 180);
    lower.closeSubpath();
    p.fillPath(lower, teal);
    p.setPen(QPen(teal, 10, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, and the 5 px inset is half the pen, so the outline's
    // outer edge meets the disc's.
    p.drawArc(disc.adjusted(5, 5, -5, -5), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Drawn after both halves so that it covers their cut edges at y = 100.
    p.drawRoundedRect(QRectF(8, 92, 184, 16), 4, 4);
    p.setBrush(teal.darker(160));
    p.drawEllipse(QPointF(100, 100), 5, 5);
    return image;
}

QImage vorra_logo()
{
    const QColor coral(0xff, 0x70, 0x43);
    const QColor sand(0xff, 0xe0, 0xb2);
    QImage image = canvas_with_name({{u"Vorra"_s, sand}},
                                    name_font(u"DejaVu Serif"_s, 100, true));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(100, 100);
    QRadialGradient fill(centre - QPointF(30, 30), 150);
    fill.setColorAt(0.0, QColor(0xff, 0xab, 0x40));
    fill.setColorAt(1.0, coral);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, 84, 84);
    // Three waves of a river crossing the sun, clipped to its disc.
    QPainterPath disc;
    disc.addEllipse(centre, 84, 84);
    p.setClipPath(disc);
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double y = 86 + i * 30;
        QPainterPath wave;
        wave.moveTo(0, y);
        // Four arches of 56 px reach x = 224, past the disc's right edge at 184; the clip trims
        // the rest.
        for (int k = 0; k < 4; ++k) {
            const double x = k * 56;
            wave.cubicTo(x + 18, y - 16, x + 38, y - 16, x + 56, y);
        }
        p.drawPath(wave);
    }
    return image;
}
