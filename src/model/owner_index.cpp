#include "model/owner_index.h"

#include "model/company.h"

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

int OwnerIndex::first(const Company* company) const
{
    const int s = slot(company);
    return s < 0 ? -1 : head_[size_t(s)];
}
