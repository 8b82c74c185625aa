#pragma once

#include "stats/chart_entry.h"

#include <memory>
#include <vector>

class Company;

// This year's sales of one industry: every company still in business ranked by its sales
// in that industry (ties keep list order), the top-ten bars and the market-share slices.
class IndustrySales {
public:
    static constexpr int TOP_BARS = 10;
    static constexpr int OWN_SLICES = 5;

    IndustrySales(const std::vector<std::unique_ptr<Company>>& companies, QString industry);

    const QString& industry() const { return industry_; }
    // Every company in business, best seller first, zero sales included.
    const std::vector<ChartEntry>& ranking() const { return ranking_; }
    // The first TOP_BARS entries of the ranking.
    std::vector<ChartEntry> bars() const;
    Money market_size() const { return market_size_; }
    // The top sellers with sales above 0 by position, then "その他" for the rest when above 0.
    const std::vector<ChartEntry>& slices() const { return slices_; }

    QString bar_title() const;
    QString pie_title() const;
    static QString axis_label();
    static QString empty_text();
    static QString others_label();
    static QString others_color();

private:
    QString industry_;
    std::vector<ChartEntry> ranking_;
    std::vector<ChartEntry> slices_;
    Money market_size_ = 0;
};
