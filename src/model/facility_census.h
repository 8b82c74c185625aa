#pragma once

#include "model/building_counts.h"
#include "model/cell.h"
#include "model/owner_index.h"

#include <memory>
#include <vector>

// Who holds which buildings: each owner's cells in map order and its counts by kind and
// level, kept from month to month. A month recounts only the cells touched since the last
// one; the whole map is counted again when anything wider changed (the company list, a
// bankruptcy, a loaded file, a write through the whole map).
class FacilityCensus {
public:
    // Marks a cell that may be about to change.
    void touch(int cell)
    {
        if (all_touched_ || touched_[size_t(cell)])
            return;
        touched_[size_t(cell)] = 1;
        touched_list_.push_back(cell);
    }
    void touch_all() { all_touched_ = true; }

    // Brings the census to the map as it stands, for these companies; the index is valid
    // afterwards until the month closes it.
    void update(const std::vector<std::unique_ptr<Company>>& companies,
                const std::vector<Cell>& cells);
    // The index is valid only inside the month that updated it.
    void close_month() { index_.invalidate(); }

    const OwnerIndex& index() const { return index_; }
    const BuildingCounts& counts() const { return counts_; }
    // Buildings owned by a company outside the list (only a foreign file makes them).
    int foreign_cells() const { return foreign_cells_; }

private:
    static constexpr int NOBODY = -1;
    static constexpr int FOREIGN = -2;
    // What one cell adds to the census: an owner's slot, or NOBODY or FOREIGN; level 0 for
    // a level outside the catalogue.
    struct Entry {
        int slot = NOBODY;
        int kind = 0;
        int level = 0;
        bool operator==(const Entry&) const = default;
    };

    Entry entry_of(const Cell& cell) const;
    void count_all(const std::vector<std::unique_ptr<Company>>& companies,
                   const std::vector<Cell>& cells);
    void recount(int cell, const Entry& now);
    void add(int cell, const Entry& entry, int sign);
    bool agrees_with(const FacilityCensus& other) const;

    OwnerIndex index_;
    BuildingCounts counts_;
    std::vector<Entry> entries_; // by cell
    int foreign_cells_ = 0;
    bool all_touched_ = true;
    std::vector<char> touched_;
    std::vector<int> touched_list_;
};
