#pragma once

#include "model/company.h"

#include <memory>
#include <vector>

// Each company's cells in map order, as collected by one pass over the map. A rival's
// upgrade list then walks only its own cells instead of the whole map. Rebuilt every
// month; reused storage, so a month allocates nothing once the first has run.
class OwnerIndex {
public:
    // Starts a new collection for these companies over a map of `cell_count` cells.
    void begin(const std::vector<std::unique_ptr<Company>>& companies, int cell_count);
    // Records that `owner` owns cell `cell`; cells must come in map order. Returns the
    // owner's slot, or -1 for a company not given to begin().
    int add(const Company* owner, int cell)
    {
        const int s = slot(owner);
        if (s < 0)
            return -1;
        int& tail = tail_[size_t(s)];
        if (tail < 0)
            head_[size_t(s)] = cell;
        else
            next_[size_t(tail)] = cell;
        tail = cell;
        return s;
    }
    // Forgets the collection: valid() is false until the next begin().
    void invalidate() { valid_ = false; }

    bool valid() const { return valid_; }
    // Whether `company` was one of the companies given to begin().
    bool knows(const Company* company) const { return slot(company) >= 0; }
    // The first cell of `company`, or -1; then next(cell) until -1.
    int first(const Company* company) const;
    int next(int cell) const { return next_[size_t(cell)]; }
    // Slots are the companies' places in the list given to begin().
    size_t slot_count() const { return keys_.size(); }
    int slot(const Company* company) const
    {
        if (company == nullptr)
            return -1;
        const int s = company->owner_slot;
        return s >= 0 && size_t(s) < keys_.size() && keys_[size_t(s)] == company ? s : -1;
    }

private:
    std::vector<const Company*> keys_; // by slot
    std::vector<int> head_;
    std::vector<int> tail_;
    std::vector<int> next_;
    bool valid_ = false;
};
