/*
 * Declares a chart of two money series over the years, each a line with a matching marker series,
 * all four on the same year and money axes. Callers switch it between data and a notice.
 */
#pragma once

#include "ui/charts/chart_canvas.h"
#include "ui/charts/money_axis.h"

#include <array>

class CompanyHistory;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

// Total assets and yearly sales over the finished years, one tick per year.
class HistoryLineChart : public ChartCanvas {
    Q_OBJECT
public:
    explicit HistoryLineChart(QWidget* parent = nullptr);

    void show_history(const CompanyHistory& history);
    void show_empty(const QString& text);

    QLineSeries* assets_series() const { return assets_; }
    QLineSeries* sales_series() const { return sales_; }
    QValueAxis* year_axis() const { return years_; }
    MoneyAxis* money_axis() const { return money_; }

private:
    // Reads the fields at each call, so the series must exist before it is used.
    std::array<QXYSeries*, 4> xy_series() const;

    QLineSeries* assets_ = nullptr;
    QLineSeries* sales_ = nullptr;
    QScatterSeries* asset_points_ = nullptr;
    QScatterSeries* sales_points_ = nullptr;
    QValueAxis* years_ = nullptr;
    MoneyAxis* money_ = nullptr;
};
