#include "model/owner_index.h"

#include "model/company.h"

void OwnerIndex::begin(const std::vector<std::unique_ptr<Company>>& companies, int cell_count)
{
    keys_.resize(companies.size());
    head_.assign(companies.size(), -1);
    tail_.assign(companies.size(), -1);
    next_.assign(size_t(cell_count), -1);
    for (size_t i = 0; i < companies.size(); ++i) {
        keys_[i] = companies[i].get();
        companies[i]->owner_slot = int(i);
    }
    valid_ = true;
}

int OwnerIndex::first(const Company* company) const
{
    const int s = slot(company);
    return s < 0 ? -1 : head_[size_t(s)];
}
