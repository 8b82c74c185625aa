/*
 * Finds companies by walking a short vector and comparing pointers, so every lookup takes time
 * linear in the holdings.
 */
#include "model/holdings.h"

#include <algorithm>

int Holdings::value(const Company* company) const
{
    for (const Entry& e : entries_) {
        if (e.first == company)
            return e.second;
    }
    // An absent company reads like one held at 0; only contains() tells them apart.
    return 0;
}

bool Holdings::contains(const Company* company) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [company](const Entry& e) { return e.first == company; });
}

void Holdings::set(Company* company, int count)
{
    for (Entry& e : entries_) {
        if (e.first == company) {
            e.second = count;
            return;
        }
    }
    entries_.emplace_back(company, count);
}

void Holdings::remove(const Company* company)
{
    std::erase_if(entries_, [company](const Entry& e) { return e.first == company; });
}
