#pragma once

#include <QStringList>

class QWidget;

// The visible widgets of a page that stand partly outside it, by class and object name:
// what a window of that size cuts off. Whatever scrolls inside a scroll area is left out;
// the scroll area itself counts.
QStringList widgets_cut_off(QWidget& page);
