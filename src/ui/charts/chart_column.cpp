/*
 * Builds a frameless vertical scroll area, adds it to the given layout with stretch 1 and returns
 * the empty column inside it for the caller to fill.
 */
#include "ui/charts/chart_column.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QVBoxLayout* add_chart_column(QBoxLayout* into, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's size and scrolls only once its minimum height no longer
    // fits.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A grey handle on a pale groove: the charts' white shows through a native bar's handle.
    scroll->verticalScrollBar()->setStyleSheet(
        u"QScrollBar:vertical { background: #e3e3e3; width: 12px; margin: 0; }"
        u"QScrollBar::handle:vertical { background: #7a7a7a; min-height: 28px;"
        u" border-radius: 4px; margin: 1px 2px; }"
        u"QScrollBar::handle:vertical:hover { background: #5c5c5c; }"
        u"QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        u"QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"_s);
    // Made without a parent because setWidget below takes ownership; the layout is installed
    // before that call, as QScrollArea requires.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scroll->setWidget(content);
    into->addWidget(scroll, 1);
    return column;
}
