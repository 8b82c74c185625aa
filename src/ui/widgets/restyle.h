#pragma once

#include <QString>
#include <QWidget>

// A style sheet costs a style pass over the widget even when it is the same text again;
// the monthly refreshes restyle only what changed.
inline void restyle(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
