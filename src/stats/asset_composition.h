#pragma once

#include "stats/chart_entry.h"

#include <vector>

class Company;

// What the player's total assets are made of: cash, own buildings and each live holding.
// Only parts worth more than nothing become slices.
class AssetComposition {
public:
    explicit AssetComposition(const Company* player_company);

    const std::vector<ChartEntry>& slices() const { return slices_; }
    bool empty() const { return slices_.empty(); }
    const QString& title() const { return title_; }

    static QString empty_text();

private:
    std::vector<ChartEntry> slices_;
    QString title_;
};
