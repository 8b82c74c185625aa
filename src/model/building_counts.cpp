/*
 * Keeps building counts in one flat array ordered by slot, kind and level, beside a bit mask of
 * the kinds each slot holds. begin() clears the counts and hands out a tally, the caller adds
 * through it, and end() works out the totals; from then on add() and remove() keep counts and
 * totals in step. Irregular buildings are only counted per slot and do not enter the totals.
 */
#include "model/building_counts.h"

#include "model/month_rate.h"

#include <algorithm>
#include <bit>

BuildingCounts::Tally BuildingCounts::begin(size_t slot_count)
{
    if (kinds_.size() != slot_count) {
        counts_.assign(slot_count * FACILITY_COUNT * LEVELS, 0);
        kinds_.assign(slot_count, 0);
        irregular_.assign(slot_count, 0);
        totals_.assign(slot_count, {});
        // The tally points into these vectors, so a later begin() with another slot count leaves
        // it dangling.
        return Tally(counts_.data(), kinds_.data(), irregular_.data());
    }
    for (size_t slot = 0; slot < slot_count; ++slot) {
        // Clearing the lowest set bit each round visits only the kinds held: a mask of binary 101
        // gives kind 0, then kind 2.
        for (std::uint32_t kinds = kinds_[slot]; kinds != 0; kinds &= kinds - 1) {
            const auto first = counts_.begin()
                + std::ptrdiff_t((slot * FACILITY_COUNT + size_t(std::countr_zero(kinds))) * LEVELS);
            std::fill(first, first + LEVELS, 0);
        }
        kinds_[slot] = 0;
        irregular_[slot] = 0;
    }
    // totals_ still holds the previous figures on this path until end() overwrites them.
    return tally();
}

namespace {
// What one level-1 building of each kind books, whatever the economy: the month's own rate.
const std::array<BuildingCounts::Totals, FACILITY_COUNT>& level_one()
{
    static const auto table = [] {
        std::array<BuildingCounts::Totals, FACILITY_COUNT> out{};
        for (size_t k = 0; k < size_t(FACILITY_COUNT); ++k) {
            const MonthRate r = month_rate(FACILITY_DATA[k], 1, 1.0);
            out[k].assets = r.assets;
            out[k].upkeep = r.upkeep;
            std::copy(std::begin(r.prod), std::end(r.prod), out[k].prod.begin());
            std::copy(std::begin(r.cons), std::end(r.cons), out[k].cons.begin());
        }
        return out;
    }();
    return table;
}
}

void BuildingCounts::end()
{
    for (size_t slot = 0; slot < kinds_.size(); ++slot) {
        totals_[slot] = {};
        for (std::uint32_t kinds = kinds_[slot]; kinds != 0; kinds &= kinds - 1) {
            const int k = std::countr_zero(kinds);
            qint64 level_sum = 0;
            // Two buildings at level 1 and one at level 2 sum to 4, so they book four times the
            // level-1 figures.
            for (int level = 1; level <= MAX_LEVEL; ++level)
                level_sum += qint64(count(int(slot), k, level)) * level;
            add_to_totals(int(slot), k, level_sum);
        }
    }
}

void BuildingCounts::add_to_totals(int slot, int kind, qint64 level_change)
{
    const Totals& one = level_one()[size_t(kind)];
    Totals& t = totals_[size_t(slot)];
    t.assets += one.assets * level_change;
    t.upkeep += one.upkeep * level_change;
    for (size_t res = 0; res < size_t(RESOURCE_COUNT); ++res) {
        t.prod[res] += one.prod[res] * level_change;
        t.cons[res] += one.cons[res] * level_change;
    }
}

void BuildingCounts::add(int slot, int kind, int level)
{
    tally().add(slot, kind, level);
    add_to_totals(slot, kind, level);
}

void BuildingCounts::remove(int slot, int kind, int level)
{
    add_to_totals(slot, kind, -level);
    const size_t first = (size_t(slot) * FACILITY_COUNT + size_t(kind)) * LEVELS;
    --counts_[first + size_t(level)];
    // The bit may go only when no level has a building left; begin() and end() skip kinds without
    // a bit.
    if (std::all_of(counts_.begin() + std::ptrdiff_t(first),
                    counts_.begin() + std::ptrdiff_t(first + LEVELS), [](int n) { return n == 0; }))
        kinds_[size_t(slot)] &= ~(1u << kind);
}
