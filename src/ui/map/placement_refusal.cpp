/*
 * Words the reason for a refusal: the ground is tested first, and the water rule answers for
 * whatever remains.
 */
#include "ui/map/placement_refusal.h"

#include "model/game.h"
#include "ui/map/facility_tooltip.h"

using namespace Qt::StringLiterals;

QString placement_refusal(const Game& game, FacilityKey key, int x, int y)
{
    const FacilityRecord& record = facility(key);
    const TerrainType terrain = game.cell(x, y).terrain;
    if (!facility_allowed_on(key, terrain))
        return u"%1は%2に建設できません (建設できる地形: %3)"_s.arg(
            record.name, terrain_info(terrain).name, allowed_terrains(key));
    // Reached whenever the ground is allowed, without a look at the neighbours, so the caller must
    // already know that the placement was refused.
    return u"%1は上下左右のどれかが水源のマスにしか建設できません"_s.arg(record.name);
}
