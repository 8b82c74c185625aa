#pragma once

#include "model/company.h"

#include <memory>
#include <vector>

// Each company's cells in map order, as collected by one pass over the map. A rival's
// upgrade list then walks only its own cells instead of the whole map. Rebuilt every
// month; reused storage, so a month allocates nothing once the first has run.
class OwnerIndex {
public:
    // The collection's arrays as plain pointers: the map pass holds them in registers
    // instead of reloading every vector after each store.
    class Collector {
    public:
        // Records that `owner` owns cell `cell`; cells must come in map order. Returns the
        // owner's slot, or -1 for a company not given to begin().
        int add(const Company* owner, int cell)
        {
            const int s = owner == nullptr ? -1 : owner->owner_slot;
            if (s < 0 || size_t(s) >= key_count_ || keys_[s] != owner)
                return -1;
            int& tail = tail_[s];
            if (tail < 0)
                head_[s] = cell;
            else
                next_[tail] = cell;
            tail = cell;
            return s;
        }

    private:
        friend class OwnerIndex;
        Collector(const Company* const* keys, size_t key_count, int* head, int* tail, int* next)
            : keys_(keys), key_count_(key_count), head_(head), tail_(tail), next_(next)
        {
        }
        const Company* const* keys_;
        size_t key_count_;
        int* head_;
        int* tail_;
        int* next_;
    };

    // Starts a new collection for these companies over a map of `cell_count` cells; add the
    // cells through the collector, then call end().
    Collector begin(const std::vector<std::unique_ptr<Company>>& companies, int cell_count);
    // Closes every company's chain; the collection is valid() from here.
    void end();
    // Forgets the collection: valid() is false until the next end().
    void invalidate() { valid_ = false; }

    // Changes between two collections, for the companies given to the last begin(): a cell
    // joins or leaves its owner's chain, which stays in map order.
    void insert(int slot, int cell);
    void remove(int slot, int cell);
    // Whether the last begin() was given these companies, in this order.
    bool same_companies(const std::vector<std::unique_ptr<Company>>& companies) const;

    bool valid() const { return valid_; }
    // Whether `company` was one of the companies given to begin().
    bool knows(const Company* company) const { return slot(company) >= 0; }
    // The first cell of `company`, or -1; then next(cell) until -1.
    int first(const Company* company) const;
    int first_in(int slot) const { return head_[size_t(slot)]; }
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
    // Written only along the chains: a cell outside every chain keeps a stale value that
    // no walk reaches.
    std::vector<int> next_;
    bool valid_ = false;
};
