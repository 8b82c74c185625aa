#include "model/building_counts.h"

#include <algorithm>
#include <bit>

void BuildingCounts::begin(size_t slot_count)
{
    if (kinds_.size() != slot_count) {
        counts_.assign(slot_count * FACILITY_COUNT * LEVELS, 0);
        kinds_.assign(slot_count, 0);
        irregular_.assign(slot_count, 0);
        return;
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
}
