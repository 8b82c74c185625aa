/*
 * Turns catalogue records into what a building books per month. Assets, upkeep and resources
 * depend only on kind and level, so they are computed once and copied; incomes are then filled in
 * for the given economy factor. From the finished table come the per-kind maxima that bound a
 * building's effect on a sum.
 */
#include "model/month_rate.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr double SPECIALTY_BONUS = 1.1;

// Everything of a rate but its income, which alone moves with the economy.
MonthRate fixed_part(const FacilityRecord& facility, int level)
{
    MonthRate r;
    r.assets = facility.cost * level;
    r.upkeep = facility.maintenance * level;
    for (int res = 0; res < RESOURCE_COUNT; ++res) {
        // The sign picks the side and the magnitude is stored: -3 at level 2 gives cons 6 and
        // leaves prod 0.
        const qint64 v = facility.resource(Resource(res));
        (v > 0 ? r.prod : r.cons)[res] = (v > 0 ? v : -v) * level;
    }
    return r;
}

void set_income(MonthRate& r, const FacilityRecord& facility, int level, double economy_factor)
{
    // Truncation comes once, after the level: income 15 at factor 1.0 with the bonus gives 16.5,
    // so level 2 books 33, not 32.
    for (int special = 0; special < 2; ++special)
        r.income[special] = money_trunc(double(facility.income) * economy_factor
                                        * (special ? SPECIALTY_BONUS : 1.0) * double(level));
}
}

MonthRate month_rate(const FacilityRecord& facility, int level, double economy_factor)
{
    MonthRate r = fixed_part(facility, level);
    set_income(r, facility, level, economy_factor);
    return r;
}

MonthRateTable month_rates(double economy_factor)
{
    // The fixed parts once for the program; a month works out only the incomes.
    static const MonthRateTable fixed = [] {
        // Level 0 stays all zero, as the loops start at 1.
        MonthRateTable table{};
        for (int k = 0; k < FACILITY_COUNT; ++k) {
            for (int level = 1; level <= MAX_LEVEL; ++level)
                table[size_t(k)][size_t(level)] = fixed_part(FACILITY_DATA[size_t(k)], level);
        }
        return table;
    }();
    MonthRateTable table = fixed;
    for (int k = 0; k < FACILITY_COUNT; ++k) {
        for (int level = 1; level <= MAX_LEVEL; ++level)
            set_income(table[size_t(k)][size_t(level)], FACILITY_DATA[size_t(k)], level, economy_factor);
    }
    return table;
}

MonthRateSizes month_rate_sizes(const MonthRateTable& rates)
{
    MonthRateSizes sizes;
    for (size_t k = 0; k < size_t(FACILITY_COUNT); ++k) {
        for (size_t special = 0; special < 2; ++special) {
            for (int level = 1; level <= MAX_LEVEL; ++level) {
                const MonthRate& r = rates[k][size_t(level)];
                sizes.sales[k][special] = std::max(sizes.sales[k][special], std::abs(r.income[special]));
                // Absolute, because a loss can be the larger move: income 100 against upkeep 300
                // counts as 200.
                sizes.profit[k][special] =
                    std::max(sizes.profit[k][special], std::abs(r.income[special] - r.upkeep));
            }
        }
    }
    return sizes;
}
