/*
 * Turns a facility's catalogue record into a tooltip of several lines, with the terrains found by
 * asking the catalogue about each in turn. The resource figures carry their meaning in their sign,
 * which resource_phrase() puts into words.
 */
#include "ui/map/facility_tooltip.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// "生産 20", "消費 2" or "なし": the per-level figure as a player reads it.
QString resource_phrase(int amount)
{
    if (amount > 0)
        return u"生産 %1"_s.arg(amount);
    // The word already says that it is used up, so the sign is dropped: -2 is written as 2.
    if (amount < 0)
        return u"消費 %1"_s.arg(-amount);
    return u"なし"_s;
}

} // namespace

QString allowed_terrains(FacilityKey key)
{
    QStringList terrains;
    // Relies on the terrain values running from 0 to TERRAIN_COUNT - 1 without gaps.
    for (int t = 0; t < TERRAIN_COUNT; ++t) {
        if (facility_allowed_on(key, TerrainType(t)))
            terrains.append(terrain_info(TerrainType(t)).name);
    }
    return terrains.join(u'・');
}

QString facility_tooltip(FacilityKey key)
{
    const FacilityRecord& record = facility(key);

    QStringList lines = {
        u"【%1】 業種: %2"_s.arg(record.name, record.industry),
        u"建設費: %1"_s.arg(format_money(record.cost)),
        u"月収入: %1 / 月維持費: %2 (レベルごと)"_s.arg(format_money(record.income),
                                                       format_money(record.maintenance)),
        u"電力: %1 | 水: %2 | 食料: %3 (レベルごと・毎月)"_s.arg(
            resource_phrase(record.power), resource_phrase(record.water),
            resource_phrase(record.food)),
        u"建設できる地形: %1"_s.arg(allowed_terrains(key)),
    };
    if (record.needs_water_beside)
        lines.append(u"※上下左右のどれかが水源のマスにしか建てられません"_s);
    return lines.join(u'\n');
}
