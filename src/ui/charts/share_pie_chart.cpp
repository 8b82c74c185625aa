/*
 * Keeps a pie item inside the canvas's chart and switches between it and a notice. Each of the two
 * show methods first hides what the other puts up, so they can be called in any order.
 */
#include "ui/charts/share_pie_chart.h"

#include "ui/charts/chart_font.h"
#include "ui/charts/pie_item.h"

#include <QChart>
#include <QLegend>

SharePieChart::SharePieChart(QWidget* parent) : ChartCanvas(QSize(600, 400), parent)
{
    QChart* c = chart();
    c->legend()->setVisible(false);
    pie_ = new PieItem(c);
    pie_->set_font(chart_font(TICK_POINTS));
    pie_->setZValue(10);
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF& area) { pie_->set_area(area); });
    // The signal reports only later changes, so the area the chart already has is handed over
    // here.
    pie_->set_area(c->plotArea());
}

void SharePieChart::show_slices(const QString& title, const std::vector<ChartEntry>& slices)
{
    hide_notice();
    set_title(plain(title));
    pie_->set_slices(slices);
    pie_->show();
}

void SharePieChart::show_empty(const QString& text)
{
    pie_->hide();
    show_notice(text);
}
