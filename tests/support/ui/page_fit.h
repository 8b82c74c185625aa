#pragma once

#include <QStringList>

class QTabWidget;
class QWidget;

// The visible widgets of a page that stand partly outside it, by class and object name:
// what a window of that size cuts off. Whatever scrolls inside a scroll area is left out;
// the scroll area itself counts.
QStringList widgets_cut_off(QWidget& page);

// The same with each tab of `tabs` on show in turn, each line led by the tab's title.
QStringList cut_off_on_any_tab(QWidget& page, QTabWidget& tabs);
