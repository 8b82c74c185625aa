#pragma once

#include "model/money.h"

// One month's balance of one resource for one company.
struct ResourceRecord {
    qint64 prod = 0;
    qint64 cons = 0;
    qint64 net = 0;
    Money trade_pl = 0;

    bool operator==(const ResourceRecord&) const = default;
};
