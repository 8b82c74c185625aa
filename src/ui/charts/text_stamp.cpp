#include "ui/charts/text_stamp.h"

#include "ui/charts/chart_overlay.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

TextStamp::TextStamp(const QString& text, const QFont& font)
    : text_(laid_out_text(text, font)), font_(font)
{
    // Glyphs may reach past the laid-out box (an italic's overhang, a descender), and
    // smoothing colours a pixel beyond the ink.
    const QFontMetricsF metrics(font_);
    const QRectF ink = metrics.boundingRect(text).translated(0, metrics.ascent());
    ink_ = ink.united(QRectF(QPointF(0, 0), text_.size())).adjusted(-2, -2, 2, 2);
    ink_ = QRectF(QPointF(std::floor(ink_.left()), std::floor(ink_.top())),
                  QPointF(std::ceil(ink_.right()), std::ceil(ink_.bottom())));
}

void TextStamp::paint_picture(qreal ratio, const QColor& color) const
{
    // Glyphs are blended gamma-correctly only onto opaque pixels, so the text is drawn onto
    // black and onto white and the picture made from the two: over black it gives the
    // colour, and the difference between them is how much of the page shows through. Over
    // white or black that is exactly what the glyphs drawn there would give.
    const QSize pixels(int(std::ceil(ink_.width() * ratio)), int(std::ceil(ink_.height() * ratio)));
    auto drawn_on = [&](Qt::GlobalColor page) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(page);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(color);
        painter.drawStaticText(-ink_.topLeft(), text_);
        return image;
    };
    picture_ = drawn_on(Qt::black);
    const QImage on_white = drawn_on(Qt::white);
    for (int y = 0; y < pixels.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        const QRgb* white = reinterpret_cast<const QRgb*>(on_white.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb b = out[x];
            const QRgb w = white[x];
            // The page shows through as much as white lifts the pixel over black.
            const int through = std::max({qRed(w) - qRed(b), qGreen(w) - qGreen(b), qBlue(w) - qBlue(b), 0});
            const int alpha = 255 - through;
            out[x] = qRgba(std::min(qRed(b), alpha), std::min(qGreen(b), alpha),
                           std::min(qBlue(b), alpha), alpha);
        }
    }
    picture_color_ = color;
}

void TextStamp::draw(QPainter& painter, const QPointF& at, const QColor& color) const
{
    if (text_.text().isEmpty())
        return;
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter.worldTransform().type() > QTransform::TxTranslate) {
        painter.save();
        painter.setFont(font_);
        painter.setPen(color);
        painter.drawStaticText(at, text_);
        painter.restore();
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio || picture_color_ != color)
        paint_picture(ratio, color);
    // On the device pixel grid, where the glyphs themselves would be hinted to.
    const QPointF offset = painter.worldTransform().map(QPointF(0, 0));
    const QPointF device_at = (at + ink_.topLeft() + offset) * ratio;
    const QPointF snapped = QPointF(std::round(device_at.x()), std::round(device_at.y())) / ratio;
    painter.drawImage(snapped - offset, picture_);
}
