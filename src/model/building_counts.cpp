#include "model/building_counts.h"

#include <algorithm>
#include <bit>

BuildingCounts::Tally BuildingCounts::begin(size_t slot_count)
{
    if (kinds_.size() != slot_count) {
        counts_.assign(slot_count * FACILITY_COUNT * LEVELS, 0);
        kinds_.assign(slot_count, 0);
        irregular_.assign(slot_count, 0);
        return Tally(counts_.data(), kinds_.data(), irregular_.data());
    }
    for (size_t slot = 0; slot < slot_count; ++slot) {
        for (std::uint32_t kinds = kinds_[slot]; kinds != 0; kinds &= kinds - 1) {
            const auto first = counts_.begin()
                + std::ptrdiff_t((slot * FACILITY_COUNT + size_t(std::countr_zero(kinds))) * LEVELS);
            std::fill(first, first + LEVELS, 0);
        }
        kinds_[slot] = 0;
        irregular_[slot] = 0;
    }
    return tally();
}

void BuildingCounts::remove(int slot, int kind, int level)
{
    const size_t first = (size_t(slot) * FACILITY_COUNT + size_t(kind)) * LEVELS;
    --counts_[first + size_t(level)];
    if (std::all_of(counts_.begin() + std::ptrdiff_t(first),
                    counts_.begin() + std::ptrdiff_t(first + LEVELS), [](int n) { return n == 0; }))
        kinds_[size_t(slot)] &= ~(1u << kind);
}
