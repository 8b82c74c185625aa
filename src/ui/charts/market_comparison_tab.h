#pragma once

#include "ui/charts/chart_tab.h"

class QLabel;
class RankingBarChart;
class SharePieChart;

// The asset ranking of all companies above, the make-up of the player's assets below.
class MarketComparisonTab : public ChartTab {
    Q_OBJECT
public:
    explicit MarketComparisonTab(const Game& game, QWidget* parent = nullptr);

    void update_graphs();
    void refresh() override { update_graphs(); }

    RankingBarChart* ranking_chart() const { return ranking_; }
    SharePieChart* composition_chart() const { return composition_; }
    // The player's own place, shown only while it is below the bars.
    QLabel* own_rank_label() const { return own_rank_; }

private:
    RankingBarChart* ranking_ = nullptr;
    SharePieChart* composition_ = nullptr;
    QLabel* own_rank_ = nullptr;
};
