/*
 * The constructor does all the work: it sorts borrowed pointers, takes the player's place from the
 * full order, then cuts to TOP and turns the rest into bars. The accessors only read that result,
 * so a change in assets needs a new object.
 */
#include "stats/asset_ranking.h"

#include "model/company.h"

#include <algorithm>

using namespace Qt::StringLiterals;

AssetRanking::AssetRanking(const std::vector<std::unique_ptr<Company>>& companies,
                           const Company* player_company)
{
    std::vector<const Company*> ranked;
    ranked.reserve(companies.size());
    for (const auto& company : companies)
        ranked.push_back(company.get());
    std::stable_sort(ranked.begin(), ranked.end(), [](const Company* a, const Company* b) {
        return a->total_assets > b->total_assets;
    });
    ranked_ = int(ranked.size());
    const auto player = std::find(ranked.begin(), ranked.end(), player_company);
    if (player != ranked.end())
        player_rank_ = int(player - ranked.begin()) + 1;
    // The cut comes after the rank is taken: a player in 23rd place gets no bar but still reads 23
    // of the full count.
    if (ranked.size() > size_t(TOP))
        ranked.resize(size_t(TOP));

    bars_.reserve(ranked.size());
    for (const Company* company : ranked)
        bars_.push_back({company->name, company->total_assets, bar_color(*company, player_company)});
}

QString AssetRanking::bar_color(const Company& company, const Company* player_company)
{
    // Tested first, so the player's own company is blue whatever the subsidiary test would say.
    if (company.is_player)
        return u"#2196f3"_s;
    if (company.is_subsidiary_of(player_company))
        return u"#4caf50"_s;
    return u"#bdbdbd"_s;
}

QString AssetRanking::player_rank_text() const
{
    return u"自社の順位: 第%1位 / %2社中"_s.arg(player_rank_).arg(ranked_);
}

QString AssetRanking::title()
{
    return u"企業価値ランキング (Top 15)"_s;
}

QString AssetRanking::axis_label()
{
    return u"総資産 ($)"_s;
}
