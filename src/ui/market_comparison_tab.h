#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class Company;
class RankingBarChart;
class SharePieChart;

// The asset ranking of all companies above, the make-up of the player's assets below.
class MarketComparisonTab : public QWidget {
    Q_OBJECT
public:
    MarketComparisonTab(const std::vector<std::unique_ptr<Company>>* companies,
                        Company* player_company, QWidget* parent = nullptr);

    // The game's own list (companies added later are seen); re-pointed after a load.
    const std::vector<std::unique_ptr<Company>>* companies;
    Company* player_company;

    void update_graphs();

    RankingBarChart* ranking_chart() const { return ranking_; }
    SharePieChart* composition_chart() const { return composition_; }

private:
    RankingBarChart* ranking_ = nullptr;
    SharePieChart* composition_ = nullptr;
};
