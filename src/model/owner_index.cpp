/*
 * Keeps a sorted cell list per company, reached through a slot number written into the company
 * itself. begin() numbers the companies and empties the lists; later changes find their place by
 * binary search.
 */
#include "model/owner_index.h"

#include "model/company.h"

#include <algorithm>

OwnerIndex::Collector OwnerIndex::begin(const std::vector<std::unique_ptr<Company>>& companies)
{
    valid_ = false;
    keys_.resize(companies.size());
    if (lists_.size() < companies.size())
        lists_.resize(companies.size());
    // Spare lists are emptied too, and clearing keeps their capacity for reuse.
    for (auto& list : lists_)
        list.clear();
    for (size_t i = 0; i < companies.size(); ++i) {
        keys_[i] = companies[i].get();
        companies[i]->owner_slot = int(i);
    }
    return Collector(keys_.data(), keys_.size(), lists_.data());
}

void OwnerIndex::insert(int slot, int cell)
{
    std::vector<int>& list = lists_[size_t(slot)];
    const auto at = std::lower_bound(list.begin(), list.end(), cell);
    // Inserting a cell already listed changes nothing.
    if (at == list.end() || *at != cell)
        list.insert(at, cell);
}

void OwnerIndex::remove(int slot, int cell)
{
    std::vector<int>& list = lists_[size_t(slot)];
    const auto at = std::lower_bound(list.begin(), list.end(), cell);
    if (at != list.end() && *at == cell)
        list.erase(at);
}

bool OwnerIndex::same_companies(const std::vector<std::unique_ptr<Company>>& companies) const
{
    if (companies.size() != keys_.size())
        return false;
    for (size_t i = 0; i < keys_.size(); ++i) {
        // The slot is compared as well, since lookups rely on the number stored in the company.
        if (keys_[i] != companies[i].get() || companies[i]->owner_slot != int(i))
            return false;
    }
    return true;
}
