#pragma once

#include "stats/chart_entry.h"
#include "ui/charts/chart_canvas.h"

#include <vector>

class PieItem;

// A titled pie of shares, or only a notice when there is nothing to share out.
class SharePieChart : public ChartCanvas {
    Q_OBJECT
public:
    explicit SharePieChart(QWidget* parent = nullptr);

    void show_slices(const QString& title, const std::vector<ChartEntry>& slices);
    void show_empty(const QString& text);

    const PieItem& pie() const { return *pie_; }

private:
    PieItem* pie_ = nullptr;
};
