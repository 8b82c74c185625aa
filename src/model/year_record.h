#pragma once

#include "model/catalogue.h"

// One finished calendar year in a company's history.
struct YearRecord {
    int year = 0;
    Money assets = 0;
    Money sales = 0;
    ByType profit_by_type{};

    bool operator==(const YearRecord&) const = default;
};
