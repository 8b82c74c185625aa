#pragma once

#include "model/catalogue.h"

#include <array>
#include <cstdint>
#include <vector>

// How many buildings of each kind and catalogue level each owner holds, counted by one
// pass over the map, so that a month books a count times a rate instead of every cell.
// Owners are the slots of the month's OwnerIndex. Reused storage: begin() zeroes only
// what the previous month counted.
class BuildingCounts {
public:
    static constexpr int LEVELS = MAX_LEVEL + 1;

    // The counts as plain pointers, for the same reason as OwnerIndex::Collector.
    class Tally {
    public:
        void add(int slot, int kind, int level)
        {
            ++counts_[(size_t(slot) * FACILITY_COUNT + size_t(kind)) * LEVELS + size_t(level)];
            kinds_[slot] |= 1u << kind;
        }
        // A building whose level lies outside the catalogue (only a foreign file makes one):
        // that owner is booked cell by cell.
        void add_irregular(int slot) { ++irregular_[slot]; }

    private:
        friend class BuildingCounts;
        Tally(int* counts, std::uint32_t* kinds, int* irregular)
            : counts_(counts), kinds_(kinds), irregular_(irregular)
        {
        }
        int* counts_;
        std::uint32_t* kinds_;
        int* irregular_;
    };

    // What an owner's counted buildings book whatever the economy: worth, upkeep and
    // resources are a level-1 figure times the level.
    struct Totals {
        Money assets = 0;
        Money upkeep = 0;
        std::array<qint64, RESOURCE_COUNT> prod{};
        std::array<qint64, RESOURCE_COUNT> cons{};
        bool operator==(const Totals&) const = default;
    };

    // Starts a new count for `slot_count` owners; add through the tally, then call
    // end() for the totals.
    Tally begin(size_t slot_count);
    void end();
    // One building more or less, totals included.
    void add(int slot, int kind, int level);
    void remove(int slot, int kind, int level);
    void add_irregular(int slot) { ++irregular_[size_t(slot)]; }
    void remove_irregular(int slot) { --irregular_[size_t(slot)]; }

    bool operator==(const BuildingCounts&) const = default;

    bool used(int slot) const { return kinds_[size_t(slot)] != 0 || irregular(slot); }
    bool irregular(int slot) const { return irregular_[size_t(slot)] != 0; }
    // One bit per kind index the slot holds at least one building of.
    std::uint32_t kinds(int slot) const { return kinds_[size_t(slot)]; }
    // A slot's counts as one block: count(slot, kind, level) is at [kind * LEVELS + level].
    const int* counts_of(int slot) const { return &counts_[size_t(slot) * FACILITY_COUNT * LEVELS]; }
    int count(int slot, int kind, int level) const
    {
        return counts_of(slot)[size_t(kind) * LEVELS + size_t(level)];
    }
    const Totals& totals(int slot) const { return totals_[size_t(slot)]; }

private:
    static_assert(FACILITY_COUNT <= 32, "one bit per kind");

    std::vector<int> counts_;
    std::vector<std::uint32_t> kinds_;
    // An int, not a char: a char store may alias anything, and the counting loop would
    // reload every vector's storage after it.
    std::vector<int> irregular_;
    std::vector<Totals> totals_; // of the regular buildings

    Tally tally() { return Tally(counts_.data(), kinds_.data(), irregular_.data()); }
    void add_to_totals(int slot, int kind, qint64 level_change);
};
