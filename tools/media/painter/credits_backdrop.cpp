#include "credits_backdrop.h"

#include "grain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

QImage credits_backdrop(const QImage& map, QSize size)
{
    QImage canvas = deep_canvas(size, QColor(0x1b, 0x24, 0x30));
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF s(size);

    // The map as a diamond: turned 45 degrees and flattened, large enough to fill the frame.
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    p.scale(1.0, 0.56);
    p.rotate(45);
    // Drawn from a half-size copy: slightly soft, so the roll's text stays in front.
    const QImage soft = map.scaled(map.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.translate(-map.width() / 2.0, -map.height() / 2.0);
    p.drawImage(QRectF(0, 0, map.width(), map.height()), soft);
    p.restore();

    QLinearGradient light(0, 0, 0, s.height());
    light.setColorAt(0.0, QColor(255, 214, 150, 70));
    light.setColorAt(0.5, QColor(255, 214, 150, 0));
    light.setColorAt(1.0, QColor(20, 30, 60, 90));
    p.fillRect(QRectF(QPointF(0, 0), s), light);

    QRadialGradient vignette(s.width() / 2, s.height() / 2, s.width() * 0.62);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(QPointF(0, 0), s), vignette);
    p.end();
    return quantise_with_grain(canvas, 0xc4ed175u, false);
}
