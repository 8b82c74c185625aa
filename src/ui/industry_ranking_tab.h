#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class Company;
class QComboBox;
class RankingBarChart;
class SharePieChart;

// This year's sales ranking of one chosen industry above, its market shares below.
class IndustryRankingTab : public QWidget {
    Q_OBJECT
public:
    IndustryRankingTab(const std::vector<std::unique_ptr<Company>>* companies,
                       Company* player_company, QWidget* parent = nullptr);

    // The game's own list; re-pointed after a load. The ranking reads only the list.
    const std::vector<std::unique_ptr<Company>>* companies;
    Company* player_company;
    QComboBox* combo_ind = nullptr;

    void update_graphs();

    RankingBarChart* ranking_chart() const { return ranking_; }
    SharePieChart* share_chart() const { return shares_; }

private:
    RankingBarChart* ranking_ = nullptr;
    SharePieChart* shares_ = nullptr;
};
