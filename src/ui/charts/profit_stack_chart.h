#pragma once

#include "model/catalogue.h"
#include "ui/charts/chart_canvas.h"
#include "ui/charts/money_axis.h"

#include <vector>

class CompanyHistory;
class QBarCategoryAxis;
class QLineSeries;
class QStackedBarSeries;

// Each facility kind's yearly profit as stacked bars: gains stacked upwards from the zero
// line, losses downwards, kinds in catalogue order, one legend entry per kind shown.
class ProfitStackChart : public ChartCanvas {
    Q_OBJECT
public:
    explicit ProfitStackChart(QWidget* parent = nullptr);

    void show_history(const CompanyHistory& history);
    void show_empty(const QString& text);

    QStackedBarSeries* series() const { return series_; }
    QLineSeries* zero_line() const { return zero_; }
    QBarCategoryAxis* year_axis() const { return years_; }
    MoneyAxis* money_axis() const { return money_; }

private:
    // Keeps room for the legend right of the plot and puts it there.
    void place_legend();
    QSizeF legend_size() const;

    int base_right_margin_ = 0;
    QStackedBarSeries* series_ = nullptr;
    QLineSeries* zero_ = nullptr;
    QBarCategoryAxis* years_ = nullptr;
    MoneyAxis* money_ = nullptr;
    std::vector<FacilityKey> kinds_; // the kind of each bar set, in order
};
