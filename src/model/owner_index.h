#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Company;

// Each company's cells in map order, as collected by one pass over the map. A rival's
// upgrade list then walks only its own cells instead of the whole map. Rebuilt every
// month; reused storage, so a month allocates nothing once the first has run.
class OwnerIndex {
public:
    // Starts a new collection for these companies over a map of `cell_count` cells.
    void begin(const std::vector<std::unique_ptr<Company>>& companies, int cell_count);
    // Records that `owner` owns cell `cell`; cells must come in map order.
    void add(const Company* owner, int cell)
    {
        const int s = slot(owner);
        if (s < 0)
            return;
        int& tail = tail_[size_t(s)];
        if (tail < 0)
            head_[size_t(s)] = cell;
        else
            next_[size_t(tail)] = cell;
        tail = cell;
    }
    // Forgets the collection: valid() is false until the next begin().
    void invalidate() { valid_ = false; }

    bool valid() const { return valid_; }
    // Whether `company` was one of the companies given to begin().
    bool knows(const Company* company) const { return slot(company) >= 0; }
    // The first cell of `company`, or -1; then next(cell) until -1.
    int first(const Company* company) const;
    int next(int cell) const { return next_[size_t(cell)]; }

private:
    static size_t hash_of(const Company* company)
    {
        // Fibonacci hashing of the address; the low bits are alignment and carry nothing.
        return size_t((std::uintptr_t(company) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
    }

    int slot(const Company* company) const
    {
        if (keys_.empty() || company == nullptr)
            return -1;
        size_t i = hash_of(company) & mask_;
        while (keys_[i] != nullptr) {
            if (keys_[i] == company)
                return int(i);
            i = (i + 1) & mask_;
        }
        return -1;
    }

    std::vector<const Company*> keys_; // open addressing, power-of-two size
    std::vector<int> head_;
    std::vector<int> tail_;
    std::vector<int> next_;
    size_t mask_ = 0;
    bool valid_ = false;
};
