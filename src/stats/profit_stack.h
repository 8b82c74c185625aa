#pragma once

#include "model/catalogue.h"

#include <QString>
#include <vector>

// One facility kind's yearly profit split for a stacked chart: gains sit on the stack of
// all gains so far, losses hang below the stack of all losses so far. One value per year.
struct ProfitStack {
    FacilityKey kind = FacilityKey::housing;
    QString name;
    QString color;
    std::vector<Money> profit;     // signed, as booked
    std::vector<Money> gains;      // profit where above 0, else 0
    std::vector<Money> losses;     // profit where below 0, else 0
    std::vector<Money> gain_base;  // bottom of the gain bar (0 or above)
    std::vector<Money> loss_base;  // top of the loss bar (0 or below)

    bool operator==(const ProfitStack&) const = default;
};
