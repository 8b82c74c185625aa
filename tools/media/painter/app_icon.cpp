/*
 * Draws the application icon in vector form and delivers it as an image of a given size or as SVG
 * text, both through paint_icon.
 */
#include "app_icon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

constexpr int GRID = 64;

// The one drawing, on a 64-unit grid; every PNG size and the SVG come from it.
void paint_icon(QPainter& p)
{
    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0.0, QColor(0x42, 0xa5, 0xf5));
    sky.setColorAt(1.0, QColor(0x0d, 0x47, 0xa1));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 13, 13);

    // The bars share a baseline at y = 53, so their heights are 15, 25 and 36; each is 12 wide
    // with a gap of 3.
    const struct { double x, top; QColor color; } bars[] = {
        {11, 38, QColor(0x81, 0xc7, 0x84)},
        {26, 28, QColor(0xff, 0xd5, 0x4f)},
        {41, 17, QColor(0xff, 0x8a, 0x65)}};
    for (const auto& bar : bars) {
        p.setBrush(bar.color);
        p.drawRoundedRect(QRectF(bar.x, bar.top, 12, 53 - bar.top), 2.5, 2.5);
    }

    QPainterPath trend;
    trend.moveTo(8, 34);
    trend.lineTo(22, 24);
    trend.lineTo(33, 28);
    trend.lineTo(50, 11);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the open path would be filled with the last bar's colour.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trend);
    QPolygonF head;
    // The line ends at (50, 11), beyond the middle of the head's base at (47.75, 13.5), so the two
    // join without a gap.
    head << QPointF(56, 5) << QPointF(53.5, 19) << QPointF(42, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(head);
}

} // namespace

QImage app_icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the corners outside the rounded square are
    // never painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 128 the factor is 2, so the square from 2 to 62 covers 4 to 124.
    p.scale(double(size) / GRID, double(size) / GRID);
    paint_icon(p);
    return image;
}

QByteArray app_icon_svg()
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(GRID, GRID));
    svg.setViewBox(QRect(0, 0, GRID, GRID));
    svg.setTitle(QStringLiteral("Corvane RTS"));
    QPainter p(&svg);
    paint_icon(p);
    // Ending the painter completes the SVG, so it must happen before the buffer is read.
    p.end();
    return buffer.data();
}
