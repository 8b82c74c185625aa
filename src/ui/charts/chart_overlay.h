#pragma once

#include <QRectF>
#include <QStaticText>

class QFont;
class QGraphicsItem;

// Helpers for the items a chart draws itself over its plot and beside it.

// `text` laid out once in `font` as typed, never as rich text, to be drawn again and again.
QStaticText laid_out_text(const QString& text, const QFont& font);

// The bounds of such an item: the whole chart it stands on, as its texts may reach anywhere
// in it, or `area` while it stands on none.
QRectF chart_overlay_bounds(const QGraphicsItem& item, const QRectF& area);
