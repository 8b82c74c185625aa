#include "title_backdrop.h"

#include "grain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// At 1366 x 768 the labels begin about 380 px down this picture and at 1920 x 1080 the
// title ends about 370 px down, so the horizon lies between the two.
constexpr double HORIZON = 376.0 / 1080.0;

void paint_sky(QPainter& p, QSizeF s, double horizon)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0xb3, 0xd0, 0xef));
    sky.setColorAt(0.6, QColor(0xd9, 0xe8, 0xf6));
    sky.setColorAt(1.0, QColor(0xff, 0xf0, 0xdb));
    p.fillRect(QRectF(0, 0, s.width(), horizon + 2), sky);

    QRadialGradient glow(s.width() / 2, horizon, s.width() * 0.45);
    glow.setColorAt(0.0, QColor(255, 236, 204, 170));
    glow.setColorAt(1.0, QColor(255, 236, 204, 0));
    p.fillRect(QRectF(0, 0, s.width(), horizon + 2), glow);

    // A few soft clouds, each a cluster of faint round puffs.
    const struct { double x, y, w; } clouds[] = {
        {0.12, 0.07, 0.20}, {0.36, 0.15, 0.16}, {0.70, 0.06, 0.22}, {0.90, 0.19, 0.14},
        {0.55, 0.24, 0.12}, {0.22, 0.26, 0.10}};
    for (const auto& c : clouds) {
        for (int i = 0; i < 5; ++i) {
            const double cx = (c.x + (i - 2) * c.w * 0.18) * s.width();
            const double cy = c.y * s.height() + ((i % 2) ? -0.012 : 0.006) * s.height();
            const double r = c.w * s.width() * (i == 2 ? 0.30 : 0.22);
            QRadialGradient puff(cx, cy, r);
            puff.setColorAt(0.0, QColor(255, 255, 255, 80));
            puff.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(puff);
            p.drawEllipse(QPointF(cx, cy), r, r * 0.45);
        }
    }
}

void paint_ground(QPainter& p, const QImage& map, QSizeF s, double horizon)
{
    const QRectF source(0, 0, map.width(), map.height());
    const double w = s.width();
    QPolygonF plane;
    plane << QPointF(-0.30 * w, horizon) << QPointF(1.30 * w, horizon)
          << QPointF(2.40 * w, 2.5 * s.height()) << QPointF(-1.40 * w, 2.5 * s.height());
    QPolygonF corners;
    corners << source.topLeft() << source.topRight() << source.bottomRight()
            << source.bottomLeft();
    QTransform view;
    QTransform::quadToQuad(corners, plane, view);
    p.save();
    p.setClipRect(QRectF(0, horizon, w, s.height() - horizon));
    p.setTransform(view);
    p.drawImage(source, map);
    p.restore();

    // Dusk: the far map fades into a dark blue haze, the near map shows through.
    QLinearGradient haze(0, horizon, 0, s.height());
    haze.setColorAt(0.0, QColor(14, 24, 44, 250));
    haze.setColorAt(0.25, QColor(14, 24, 44, 232));
    haze.setColorAt(0.55, QColor(14, 24, 44, 196));
    haze.setColorAt(1.0, QColor(14, 24, 44, 120));
    p.fillRect(QRectF(0, horizon, w, s.height() - horizon), haze);

    // A thin band of light where the land meets the sky.
    QLinearGradient rim(0, horizon - 3, 0, horizon + 5);
    rim.setColorAt(0.0, QColor(255, 240, 219, 0));
    rim.setColorAt(0.4, QColor(255, 226, 180, 200));
    rim.setColorAt(1.0, QColor(255, 226, 180, 0));
    p.fillRect(QRectF(0, horizon - 3, w, 8), rim);
}

} // namespace

QImage title_backdrop(const QImage& map, QSize size)
{
    QImage canvas = deep_canvas(size, Qt::black);
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double horizon = HORIZON * size.height();
    paint_sky(p, QSizeF(size), horizon);
    paint_ground(p, map, QSizeF(size), horizon);
    p.end();
    return quantise_with_grain(canvas, 0x7173u, false);
}
