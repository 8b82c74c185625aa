/*
 * Turns a company's yearly records into parallel series, where one index means the same year in
 * each of them. The constructor copies the figures, then walks the facility kinds and piles each
 * one's profit on running totals per year. Those totals serve as the next kind's base and end up
 * as the outer edges of the whole stack.
 */
#include "stats/company_history.h"

#include "model/company.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CompanyHistory::CompanyHistory(const Company* company)
{
    // Without a company every series stays empty, so empty() is true.
    if (company == nullptr)
        return;
    const std::vector<YearRecord>& history = company->history;
    const size_t n = history.size();
    for (const YearRecord& record : history) {
        years_.push_back(record.year);
        assets_.push_back(record.assets);
        sales_.push_back(record.sales);
    }
    gain_total_.assign(n, 0);
    loss_total_.assign(n, 0);

    for (FacilityKey kind : FACILITY_KEYS) {
        const size_t k = size_t(index_of(kind));
        const bool any = std::any_of(history.begin(), history.end(), [k](const YearRecord& r) {
            return r.profit_by_type[k] != 0;
        });
        if (!any)
            continue;
        const FacilityRecord& record = facility(kind);
        // The braces fill ProfitStack by position, so they must follow its field order.
        ProfitStack stack{kind, record.name, record.color, {}, {}, {}, {}, {}};
        for (size_t year = 0; year < n; ++year) {
            const Money profit = history[year].profit_by_type[k];
            const Money gain = std::max<Money>(profit, 0);
            const Money loss = std::min<Money>(profit, 0);
            stack.profit.push_back(profit);
            stack.gains.push_back(gain);
            stack.losses.push_back(loss);
            // The base is read before this kind is added. Profits of 30, -10 and 20 in one year
            // give gain bases 0, 30, 30 and loss bases 0, 0, -10, ending at totals 50 and -10.
            stack.gain_base.push_back(gain_total_[year]);
            stack.loss_base.push_back(loss_total_[year]);
            gain_total_[year] += gain;
            loss_total_[year] += loss;
        }
        stacks_.push_back(std::move(stack));
    }
}

QString CompanyHistory::empty_text()
{
    return u"データ収集中..."_s;
}

QString CompanyHistory::line_title()
{
    return u"経営成績推移"_s;
}

QString CompanyHistory::line_axis_label()
{
    return u"金額 ($)"_s;
}

QString CompanyHistory::assets_label()
{
    return u"総資産"_s;
}

QString CompanyHistory::sales_label()
{
    return u"年間売上"_s;
}

QString CompanyHistory::stack_title()
{
    return u"業種別 損益 (積み上げ)"_s;
}

QString CompanyHistory::stack_axis_label()
{
    return u"損益 ($)"_s;
}

QString CompanyHistory::year_axis_label()
{
    return u"年度"_s;
}
