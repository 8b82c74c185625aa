#include "ui/charts/chart_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* add_chart_column(QBoxLayout* into, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scroll->setWidget(content);
    into->addWidget(scroll, 1);
    return column;
}
