/*
 * Values a company's cash, buildings and shareholdings as chart slices, in that order, taking the
 * colours of the holdings from the companies held. Without a company, the title and the slices
 * stay empty.
 */
#include "stats/asset_composition.h"

#include "model/company.h"

using namespace Qt::StringLiterals;

AssetComposition::AssetComposition(const Company* player_company)
{
    if (player_company == nullptr)
        return;
    const Company& player = *player_company;
    title_ = u"自社("_s + player.name + u") 資産構成詳細"_s;

    std::vector<ChartEntry> candidates;
    candidates.push_back({u"現金・預金"_s, player.cash, u"#90caf9"_s});
    candidates.push_back({u"自社建物"_s, player.building_assets, u"#b39ddb"_s});
    for (const auto& [target, count] : player.portfolio) {
        if (count > 0 && !target->is_bankrupt)
            candidates.push_back({u"株: "_s + target->name, target->stock_price * count, target->color});
    }
    // Negative cash drops out here too, so the slices can add up to more than the candidates did.
    for (ChartEntry& candidate : candidates) {
        if (candidate.value > 0)
            slices_.push_back(std::move(candidate));
    }
}

QString AssetComposition::empty_text()
{
    return u"資産ゼロ"_s;
}
