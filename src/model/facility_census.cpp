/*
 * Keeps each owner's cells and building counts in step with the map. entries_ remembers what every
 * cell last contributed, so update can take back the old share of a touched cell and add the new
 * one, without visiting the rest. When that memory cannot be relied on, count_all rebuilds
 * everything. Both paths must classify a cell alike, which is why entry_of and the loop in
 * count_all have to change together.
 */
#include "model/facility_census.h"

#include "model/company.h"

#include <QDebug>
#include <algorithm>

FacilityCensus::Entry FacilityCensus::entry_of(const Cell& cell) const
{
    if (!cell.facility_key || cell.owner == nullptr)
        return {}; // an ownerless building earns and costs nothing
    const int slot = index_.slot(cell.owner);
    if (slot < 0)
        return {FOREIGN, 0, 0};
    // One test for both ends: levels 1 to 3 become 0 to 2 and pass, level 4 becomes 3 and fails,
    // and level 0 wraps to a huge unsigned number and fails.
    const bool regular = unsigned(cell.level) - 1u < unsigned(MAX_LEVEL);
    return {slot, index_of(*cell.facility_key), regular ? cell.level : 0};
}

void FacilityCensus::update(const std::vector<std::unique_ptr<Company>>& companies,
                            const std::vector<Cell>& cells)
{
    // Slots and entries mean something only for the same company list and map size, so a change in
    // either forces a full count.
    if (all_touched_ || entries_.size() != cells.size() || !index_.same_companies(companies)) {
        count_all(companies, cells);
        return;
    }
    for (const int cell : touched_list_) {
        // Clearing the flag lets touch list the cell again next month.
        touched_[size_t(cell)] = 0;
        recount(cell, entry_of(cells[size_t(cell)]));
    }
    touched_list_.clear();
    index_.end();
#ifndef NDEBUG
    // Debug builds count the whole map as well and trust the map.
    FacilityCensus whole;
    // The copy starts from nothing, so it owes nothing to the entries being checked.
    whole.count_all(companies, cells);
    if (!agrees_with(whole)) {
        qWarning("facility census disagrees with the map");
        *this = std::move(whole);
    }
#endif
}

void FacilityCensus::count_all(const std::vector<std::unique_ptr<Company>>& companies,
                               const std::vector<Cell>& cells)
{
    OwnerIndex::Collector index = index_.begin(companies);
    // The slot count is read only after index_.begin has taken in the companies.
    BuildingCounts::Tally counts = counts_.begin(index_.slot_count());
    entries_.resize(cells.size());
    foreign_cells_ = 0;
    // Plain pointers, so the loop keeps them in registers.
    const Cell* const map = cells.data();
    Entry* const entries = entries_.data();
    const int cell_count = int(cells.size());
    for (int i = 0; i < cell_count; ++i) {
        const Cell& cell = map[i];
        Entry& entry = entries[i];
        if (!cell.facility_key || cell.owner == nullptr) {
            entry = {};
            continue;
        }
        const int slot = index.add(cell.owner, i);
        const int kind = index_of(*cell.facility_key);
        if (slot < 0) {
            // Kind and level are left at 0 because foreign buildings are only counted, never
            // tallied.
            entry = {FOREIGN, 0, 0};
            ++foreign_cells_;
        } else if (unsigned(cell.level) - 1u < unsigned(MAX_LEVEL)) {
            entry = {slot, kind, cell.level};
            counts.add(slot, kind, cell.level);
        } else {
            entry = {slot, kind, 0};
            counts.add_irregular(slot);
        }
    }
    index_.end();
    counts_.end();
    all_touched_ = false;
    // Sizes the flags to the map, which touch relies on for indexing. Before the first count
    // all_touched_ makes touch return early, so the empty vector is not read.
    touched_.assign(cells.size(), 0);
    touched_list_.clear();
}

void FacilityCensus::recount(int cell, const Entry& now)
{
    Entry& before = entries_[size_t(cell)];
    // A cell that was touched but ended up the same costs no more than this comparison.
    if (before == now)
        return;
    // An upgrade from level 1 to 2 removes one building at level 1 and adds one at level 2 in the
    // same slot.
    add(cell, before, -1);
    add(cell, now, +1);
    before = now;
}

void FacilityCensus::add(int cell, const Entry& entry, int sign)
{
    if (entry.slot == FOREIGN) {
        foreign_cells_ += sign;
        return;
    }
    if (entry.slot == NOBODY)
        return;
    if (sign > 0) {
        index_.insert(entry.slot, cell);
        // Level 0 stands for an irregular level and must stay out of the counts by level. Removal
        // branches the same way, so it undoes exactly what was added.
        if (entry.level == 0)
            counts_.add_irregular(entry.slot);
        else
            counts_.add(entry.slot, entry.kind, entry.level);
    } else {
        index_.remove(entry.slot, cell);
        if (entry.level == 0)
            counts_.remove_irregular(entry.slot);
        else
            counts_.remove(entry.slot, entry.kind, entry.level);
    }
}

bool FacilityCensus::agrees_with(const FacilityCensus& other) const
{
    // Equal slot counts are established first, so the loop below can ask both indexes for every
    // slot.
    if (!(counts_ == other.counts_) || entries_ != other.entries_
        || foreign_cells_ != other.foreign_cells_ || index_.slot_count() != other.index_.slot_count())
        return false;
    for (int slot = 0; slot < int(index_.slot_count()); ++slot) {
        const std::span<const int> a = index_.cells_of(slot);
        const std::span<const int> b = other.index_.cells_of(slot);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end()))
            return false;
    }
    return true;
}
