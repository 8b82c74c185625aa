#pragma once

#include "rules/chart_entry.h"
#include "ui/chart_canvas.h"

#include <vector>

class QBarCategoryAxis;
class QHorizontalStackedBarSeries;

// Horizontal bars, rank 1 at the top, each bar in its own colour, named on the left.
class RankingBarChart : public ChartCanvas {
    Q_OBJECT
public:
    explicit RankingBarChart(QWidget* parent = nullptr);

    void show_ranking(const QString& title, const QString& value_label,
                      const std::vector<ChartEntry>& bars);

    QHorizontalStackedBarSeries* series() const { return series_; }
    // Names bottom to top, as the axis holds them.
    QBarCategoryAxis* name_axis() const { return names_; }
    QValueAxis* value_axis() const { return values_; }

private:
    QHorizontalStackedBarSeries* series_ = nullptr;
    QBarCategoryAxis* names_ = nullptr;
    QValueAxis* values_ = nullptr;
};
