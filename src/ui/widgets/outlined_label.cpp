/*
 * Turns the text into a path, strokes it and then fills it, so the fill covers the inner half of
 * the stroke and the letters keep their shape.
 */
#include "ui/widgets/outlined_label.h"

#include <QPainter>
#include <QPainterPath>

void OutlinedLabel::paintEvent(QPaintEvent*)
{
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const int width = metrics.horizontalAdvance(text());
    int x = area.left();
    // QRect's right() is the last column inside, hence the 1 added.
    if (alignment() & Qt::AlignRight)
        x = area.right() + 1 - width;
    else if (alignment() & Qt::AlignHCenter)
        x = area.left() + (area.width() - width) / 2;
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;

    QPainterPath path;
    path.addText(x, baseline, font(), text());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(QColor(0, 0, 0, 170), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, palette().color(foregroundRole()));
}
