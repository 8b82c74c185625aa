#pragma once

#include "model/catalogue.h"
#include "model/money.h"

#include <array>

// What one building of a kind and level books in a month, with and without the
// owner's specialty bonus.
struct MonthRate {
    Money assets = 0;
    Money income[2] = {};
    Money upkeep = 0;
    qint64 prod[RESOURCE_COUNT] = {};
    qint64 cons[RESOURCE_COUNT] = {};
};

MonthRate month_rate(const FacilityRecord& facility, int level, double economy_factor);

// Every kind at every catalogue level, worked out once for a month: a building's month
// depends on nothing else but its owner's specialty.
using MonthRateTable = std::array<std::array<MonthRate, MAX_LEVEL + 1>, FACILITY_COUNT>;

MonthRateTable month_rates(double economy_factor);

// The largest sales and the largest profit or loss of one building of each kind at any
// catalogue level, without and with the specialty bonus: a count of buildings times these
// bounds how far the count can move a sum.
struct MonthRateSizes {
    std::array<std::array<Money, 2>, FACILITY_COUNT> sales{};
    std::array<std::array<Money, 2>, FACILITY_COUNT> profit{};
};

MonthRateSizes month_rate_sizes(const MonthRateTable& rates);
