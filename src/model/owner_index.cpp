#include "model/owner_index.h"

#include "model/company.h"

OwnerIndex::Collector OwnerIndex::begin(const std::vector<std::unique_ptr<Company>>& companies,
                                        int cell_count)
{
    valid_ = false;
    keys_.resize(companies.size());
    head_.assign(companies.size(), -1);
    tail_.assign(companies.size(), -1);
    next_.resize(size_t(cell_count));
    for (size_t i = 0; i < companies.size(); ++i) {
        keys_[i] = companies[i].get();
        companies[i]->owner_slot = int(i);
    }
    return Collector(keys_.data(), keys_.size(), head_.data(), tail_.data(), next_.data());
}

void OwnerIndex::end()
{
    for (const int tail : tail_) {
        if (tail >= 0)
            next_[size_t(tail)] = -1;
    }
    valid_ = true;
}

int OwnerIndex::first(const Company* company) const
{
    const int s = slot(company);
    return s < 0 ? -1 : head_[size_t(s)];
}

void OwnerIndex::insert(int slot, int cell)
{
    int& head = head_[size_t(slot)];
    int& tail = tail_[size_t(slot)];
    if (head < 0 || cell < head) {
        next_[size_t(cell)] = head;
        head = cell;
        if (tail < 0)
            tail = cell;
        return;
    }
    int before = head;
    while (next_[size_t(before)] >= 0 && next_[size_t(before)] < cell)
        before = next_[size_t(before)];
    next_[size_t(cell)] = next_[size_t(before)];
    next_[size_t(before)] = cell;
    if (tail == before)
        tail = cell;
}

void OwnerIndex::remove(int slot, int cell)
{
    int& head = head_[size_t(slot)];
    int& tail = tail_[size_t(slot)];
    if (head == cell) {
        head = next_[size_t(cell)];
        if (tail == cell)
            tail = -1;
        return;
    }
    int before = head;
    while (before >= 0 && next_[size_t(before)] != cell)
        before = next_[size_t(before)];
    if (before < 0)
        return; // not in the chain
    next_[size_t(before)] = next_[size_t(cell)];
    if (tail == cell)
        tail = before;
}

bool OwnerIndex::same_companies(const std::vector<std::unique_ptr<Company>>& companies) const
{
    if (companies.size() != keys_.size())
        return false;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != companies[i].get() || companies[i]->owner_slot != int(i))
            return false;
    }
    return true;
}
