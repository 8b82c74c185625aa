/*
 * Sums each company's sales over the facility kinds of one industry, sorts the sums, and derives
 * the market size and the pie slices from that order. Everything but the bars is worked out once
 * in the constructor; bars() copies the head of the ranking on each call.
 */
#include "stats/industry_sales.h"

#include "model/company.h"

#include <algorithm>

using namespace Qt::StringLiterals;

IndustrySales::IndustrySales(const std::vector<std::unique_ptr<Company>>& companies,
                             QString industry)
    : industry_(std::move(industry))
{
    const std::vector<FacilityKey> keys = facilities_of_industry(industry_);
    for (const auto& company : companies) {
        if (company->is_bankrupt)
            continue;
        Money sales = 0;
        for (FacilityKey key : keys)
            sales += company->current_year_sales_by_type[size_t(index_of(key))];
        ranking_.push_back({company->name, sales, company->color});
    }
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const ChartEntry& a, const ChartEntry& b) { return a.value > b.value; });

    for (const ChartEntry& entry : ranking_)
        market_size_ += entry.value;
    // With no market the slices stay empty, while the ranking keeps its zero entries.
    if (market_size_ <= 0)
        return;

    Money others = 0;
    for (size_t position = 0; position < ranking_.size(); ++position) {
        const ChartEntry& entry = ranking_[position];
        if (entry.value <= 0)
            continue; // still counts as a position
        // Position in the ranking decides who gets a slice. Sales of 50, 20, 10, 5, 5, 3 and 2
        // give five slices of their own and one of 5 for the rest.
        if (position < size_t(OWN_SLICES))
            slices_.push_back(entry);
        else
            others += entry.value;
    }
    if (others > 0)
        slices_.push_back({others_label(), others, others_color()});
}

std::vector<ChartEntry> IndustrySales::bars() const
{
    // Fewer companies than TOP_BARS give fewer bars; without the limit the end iterator would run
    // past the ranking.
    const size_t n = std::min(ranking_.size(), size_t(TOP_BARS));
    return {ranking_.begin(), ranking_.begin() + qsizetype(n)};
}

QString IndustrySales::bar_title() const
{
    return industry_ + u" 業界 売上ランキング (Top 10)"_s;
}

QString IndustrySales::pie_title() const
{
    return industry_ + u" 市場シェア"_s;
}

QString IndustrySales::axis_label()
{
    return u"年間売上 ($)"_s;
}

QString IndustrySales::empty_text()
{
    return u"市場規模ゼロ"_s;
}

QString IndustrySales::others_label()
{
    return u"その他"_s;
}

QString IndustrySales::others_color()
{
    return u"#9e9e9e"_s;
}
