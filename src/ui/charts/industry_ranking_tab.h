#pragma once

#include "ui/charts/chart_tab.h"

class QComboBox;
class RankingBarChart;
class SharePieChart;

// This year's sales ranking of one chosen industry above, its market shares below.
class IndustryRankingTab : public ChartTab {
    Q_OBJECT
public:
    explicit IndustryRankingTab(const Game& game, QWidget* parent = nullptr);

    QComboBox* combo_ind = nullptr;

    void update_graphs();
    void refresh() override { update_graphs(); }

    RankingBarChart* ranking_chart() const { return ranking_; }
    SharePieChart* share_chart() const { return shares_; }

private:
    RankingBarChart* ranking_ = nullptr;
    SharePieChart* shares_ = nullptr;
};
