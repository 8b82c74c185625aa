#pragma once

#include "stats/profit_stack.h"

#include <vector>

class Company;

// A company's finished years, oldest first, as chart series: assets and sales per year,
// and the profit of every facility kind that earned or lost anything, stacked.
class CompanyHistory {
public:
    explicit CompanyHistory(const Company* company);

    bool empty() const { return years_.empty(); }
    const std::vector<int>& years() const { return years_; }
    const std::vector<Money>& assets() const { return assets_; }
    const std::vector<Money>& sales() const { return sales_; }
    // Kinds in catalogue order; a kind at 0 in every year is left out.
    const std::vector<ProfitStack>& stacks() const { return stacks_; }
    // Per year, the top of all gains (0 or above) and the bottom of all losses (0 or below).
    const std::vector<Money>& gain_total() const { return gain_total_; }
    const std::vector<Money>& loss_total() const { return loss_total_; }

    static QString empty_text();
    static QString line_title();
    static QString line_axis_label();
    static QString assets_label();
    static QString sales_label();
    static QString stack_title();
    static QString stack_axis_label();
    static QString year_axis_label();

private:
    std::vector<int> years_;
    std::vector<Money> assets_;
    std::vector<Money> sales_;
    std::vector<ProfitStack> stacks_;
    std::vector<Money> gain_total_;
    std::vector<Money> loss_total_;
};
