#pragma once

#include "model/money.h"

#include <QString>

// One bar or one pie slice: what it is called, how much it stands for, its colour.
struct ChartEntry {
    QString label;
    Money value = 0;
    QString color;

    bool operator==(const ChartEntry&) const = default;
};
