/*
 * Draws assets and sales as two lines, each doubled by a scatter series that carries its point
 * markers. The constructor creates the series and axes once and gives them to the chart;
 * show_history then only replaces points and ranges that changed. show_empty covers the chart with
 * a notice, which the next show_history takes away before it restores the legend and title.
 */
#include "ui/charts/history_line_chart.h"

#include "stats/company_history.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLegendMarker>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QLineSeries* make_line(const QString& name, const QColor& color, Qt::PenStyle style)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(QPen(color, 2, style));
    return line;
}

QScatterSeries* make_markers(const QColor& color, QScatterSeries::MarkerShape shape)
{
    auto* markers = new QScatterSeries;
    markers->setMarkerShape(shape);
    markers->setMarkerSize(9);
    markers->setColor(color);
    markers->setBorderColor(color);
    return markers;
}
}

HistoryLineChart::HistoryLineChart(QWidget* parent) : ChartCanvas(QSize(500, 400), parent)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    const QColor blue(u"#1976d2"_s);
    const QColor yellow(u"#fbc02d"_s);
    assets_ = make_line(CompanyHistory::assets_label(), blue, Qt::SolidLine);
    sales_ = make_line(CompanyHistory::sales_label(), yellow, Qt::DashLine);
    // The lines' own point markers are plain dots, so the markers are series of their own.
    asset_points_ = make_markers(blue, QScatterSeries::MarkerShapeCircle);
    sales_points_ = make_markers(yellow, QScatterSeries::MarkerShapeRectangle);
    // The series and the axes must belong to the chart before attachAxis can link them, so
    // attaching comes last in the constructor.
    for (QXYSeries* series : xy_series())
        c->addSeries(series);
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    years_ = new QValueAxis;
    style_axis(years_, CompanyHistory::year_axis_label());
    years_->setLabelFormat(u"%d"_s);
    // One tick on every year and none between.
    years_->setTickType(QValueAxis::TicksDynamic);
    // Counted from the tick anchor, which show_history puts on the first year, so ticks fall on
    // whole years.
    years_->setTickInterval(1);
    years_->setMinorTickCount(0);
    set_dotted_grid(years_, true);
    c->addAxis(years_, Qt::AlignBottom);

    money_ = new MoneyAxis;
    style_axis(money_, CompanyHistory::line_axis_label());
    set_dotted_grid(money_, true);
    c->addAxis(money_, Qt::AlignLeft);

    for (QXYSeries* series : xy_series()) {
        series->attachAxis(years_);
        series->attachAxis(money_);
    }
}

void HistoryLineChart::show_history(const CompanyHistory& history)
{
    // Must come before the marker loop, because it makes all series visible again and with them
    // their legend entries.
    hide_notice();
    QLegend* legend = chart()->legend();
    legend->setVisible(true);
    // Showing the series again shows all their legend entries: only the lines have one.
    for (QXYSeries* series : {asset_points_, sales_points_}) {
        for (QLegendMarker* marker : legend->markers(series))
            marker->setVisible(false);
    }
    set_title(CompanyHistory::line_title());

    QList<QPointF> assets;
    QList<QPointF> sales;
    qreal low = 0;
    qreal high = 0;
    const std::vector<int>& years = history.years();
    for (size_t i = 0; i < years.size(); ++i) {
        assets.append(QPointF(years[i], qreal(history.assets()[i])));
        sales.append(QPointF(years[i], qreal(history.sales()[i])));
        const qreal lo = qreal(std::min(history.assets()[i], history.sales()[i]));
        const qreal hi = qreal(std::max(history.assets()[i], history.sales()[i]));
        // The first year seeds both bounds; starting from the initial 0 would stretch the range to
        // zero even when all values lie far above it.
        low = i == 0 ? lo : std::min(low, lo);
        high = i == 0 ? hi : std::max(high, hi);
    }
    // A line and its markers always get the same points, so comparing the line alone is enough.
    if (assets_->points() != assets) {
        assets_->replace(assets);
        asset_points_->replace(assets);
    }
    if (sales_->points() != sales) {
        sales_->replace(sales);
        sales_points_->replace(sales);
    }

    if (!years.empty()) {
        const qreal first = years.front();
        const qreal last = years.back();
        if (years_->tickAnchor() != first)
            years_->setTickAnchor(first);
        // Half a year of room on each side: 2001 to 2003 spans 2000.5 to 2003.5, and a single year
        // still gets a range of width one.
        if (years_->min() != first - 0.5 || years_->max() != last + 0.5)
            years_->setRange(first - 0.5, last + 0.5);
    }
    // A little room around the lines so end markers are not cut, never crossing zero.
    const qreal pad = (high - low) * 0.05;
    // With low 20 and high 1020 the pad is 50, so the lower end stops at 0 instead of -30 and the
    // upper is 1070; set_span then rounds outwards to 0 and 1500 on a step of 500. A negative low
    // is padded in full.
    money_->set_span(low >= 0 ? std::max<qreal>(0, low - pad) : low - pad, high + pad);
}

std::array<QXYSeries*, 4> HistoryLineChart::xy_series() const
{
    return {assets_, asset_points_, sales_, sales_points_};
}

// The points stay in the hidden series, so showing the same history again replaces nothing.
void HistoryLineChart::show_empty(const QString& text)
{
    show_notice(text);
}
