#include "model/owner_index.h"

#include "model/company.h"

#include <cstdint>

namespace {
size_t hash_of(const Company* company)
{
    // Fibonacci hashing of the address; the low bits are alignment and carry nothing.
    return size_t((std::uintptr_t(company) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
}
}

void OwnerIndex::begin(const std::vector<std::unique_ptr<Company>>& companies, int cell_count)
{
    size_t size = 64;
    while (size < companies.size() * 2)
        size *= 2;
    keys_.assign(size, nullptr);
    head_.assign(size, -1);
    tail_.assign(size, -1);
    next_.assign(size_t(cell_count), -1);
    mask_ = size - 1;
    for (const auto& company : companies) {
        size_t i = hash_of(company.get()) & mask_;
        while (keys_[i] != nullptr && keys_[i] != company.get())
            i = (i + 1) & mask_;
        keys_[i] = company.get();
    }
    valid_ = true;
}

int OwnerIndex::slot(const Company* company) const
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

void OwnerIndex::add(const Company* owner, int cell)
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

int OwnerIndex::first(const Company* company) const
{
    const int s = slot(company);
    return s < 0 ? -1 : head_[size_t(s)];
}
