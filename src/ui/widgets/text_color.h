#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// A figure's colour through the palette: a new style sheet re-polishes the widget, a palette
// only repaints it. Polished first and set at every refresh, since a style sheet's polish
// (at the first show, or a restyled parent) puts the palette back.
inline void set_text_color(QWidget* widget, const QColor& color)
{
    widget->ensurePolished();
    if (widget->palette().color(QPalette::WindowText) == color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
