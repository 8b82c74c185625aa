#pragma once

#include "model/company.h"

#include <memory>
#include <span>
#include <vector>

// Each company's cells in map order, as collected by one pass over the map. A rival's
// upgrade list then reads only its own cells instead of the whole map, and from one
// array rather than along a chain through the map. Reused storage, so a month allocates
// nothing once the lists have grown to the company's holdings.
class OwnerIndex {
public:
    // Fills the lists in one pass over the map.
    class Collector {
    public:
        // Records that `owner` owns cell `cell`; cells must come in map order. Returns the
        // owner's slot, or -1 for a company not given to begin().
        int add(const Company* owner, int cell)
        {
            const int s = owner == nullptr ? -1 : owner->owner_slot;
            if (s < 0 || size_t(s) >= key_count_ || keys_[s] != owner)
                return -1;
            lists_[s].push_back(cell);
            return s;
        }

    private:
        friend class OwnerIndex;
        Collector(const Company* const* keys, size_t key_count, std::vector<int>* lists)
            : keys_(keys), key_count_(key_count), lists_(lists)
        {
        }
        const Company* const* keys_;
        size_t key_count_;
        std::vector<int>* lists_;
    };

    // Starts a new collection for these companies; add the cells through the collector,
    // then call end().
    Collector begin(const std::vector<std::unique_ptr<Company>>& companies);
    // The collection is valid() from here.
    void end() { valid_ = true; }
    // Forgets the collection: valid() is false until the next end().
    void invalidate() { valid_ = false; }

    // Changes between two collections, for the companies given to the last begin(): a cell
    // joins or leaves its owner's list, which stays in map order.
    void insert(int slot, int cell);
    void remove(int slot, int cell);
    // Whether the last begin() was given these companies, in this order.
    bool same_companies(const std::vector<std::unique_ptr<Company>>& companies) const;

    bool valid() const { return valid_; }
    // Whether `company` was one of the companies given to begin().
    bool knows(const Company* company) const { return slot(company) >= 0; }
    // A slot's cells in map order.
    std::span<const int> cells_of(int slot) const { return lists_[size_t(slot)]; }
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
    std::vector<std::vector<int>> lists_; // by slot; kept beyond the slot count for their room
    bool valid_ = false;
};
