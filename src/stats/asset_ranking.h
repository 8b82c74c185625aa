#pragma once

#include "stats/chart_entry.h"

#include <memory>
#include <vector>

class Company;

// The companies with the largest total assets, bankrupt ones included, largest first.
// Ties keep their order in the company list.
class AssetRanking {
public:
    static constexpr int TOP = 15;

    AssetRanking(const std::vector<std::unique_ptr<Company>>& companies,
                 const Company* player_company);

    // At most TOP bars, rank 1 first.
    const std::vector<ChartEntry>& bars() const { return bars_; }
    // The player's place among every company (1 = first), 0 without a player; and how many
    // companies were ranked.
    int player_rank() const { return player_rank_; }
    int ranked() const { return ranked_; }
    // "自社の順位: 第23位 / 31社中": said under the chart when the player is below the bars.
    QString player_rank_text() const;

    // The player's blue, a subsidiary's green, grey for everyone else.
    static QString bar_color(const Company& company, const Company* player_company);

    static QString title();
    static QString axis_label();

private:
    std::vector<ChartEntry> bars_;
    int player_rank_ = 0;
    int ranked_ = 0;
};
