#pragma once

#include "model/catalogue.h"

#include <QString>

// The build palette's tooltip for one facility: price, monthly income and upkeep, what it
// makes and uses of power, water and food, and where it may stand.
QString facility_tooltip(FacilityKey key);

// "平地・低地": the terrains the facility may stand on, in terrain order.
QString allowed_terrains(FacilityKey key);
