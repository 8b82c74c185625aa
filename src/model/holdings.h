#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

class Company;

// A share count per company, keeping insertion order (forced sales and the charts walk
// holdings in the order they were first acquired). Holdings are few, so a vector wins.
class Holdings {
public:
    using Entry = std::pair<Company*, int>;

    int value(const Company* company) const;
    bool contains(const Company* company) const;
    // Sets the count; a company not yet present goes to the end.
    void set(Company* company, int count);
    void remove(const Company* company);
    void clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    qsizetype size() const { return qsizetype(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const Holdings&) const = default;

private:
    std::vector<Entry> entries_;
};
