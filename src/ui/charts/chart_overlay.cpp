/*
 * Prepares static text for repeated drawing and gives the bounds for items drawn over a chart.
 */
#include "ui/charts/chart_overlay.h"

#include <QFont>
#include <QGraphicsWidget>
#include <QTransform>

QStaticText laid_out_text(const QString& text, const QFont& font)
{
    QStaticText out(text);
    out.setTextFormat(Qt::PlainText); // company names are shown as typed
    out.setPerformanceHint(QStaticText::AggressiveCaching);
    // Does the layout now; drawing later in another font would lay the text out again.
    out.prepare(QTransform(), font);
    return out;
}

QRectF chart_overlay_bounds(const QGraphicsItem& item, const QRectF& area)
{
    if (const QGraphicsWidget* chart = item.parentWidget())
        return chart->rect();
    return area;
}
