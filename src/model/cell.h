#pragma once

#include "model/catalogue.h"

#include <optional>

class Company;

// One map cell: x is the row (from the top), y the column (from the left).
// Empty: no facility, no owner, level 1. A building may outlive its owner (bankruptcy).
struct Cell {
    int x = 0;
    int y = 0;
    TerrainType terrain = TerrainType::PLAIN;
    std::optional<FacilityKey> facility_key;
    Company* owner = nullptr;
    int level = 1;

    bool has_facility() const { return facility_key.has_value(); }

    // Sets facility, owner and level together; clearing passes no key and no owner.
    void set_facility(std::optional<FacilityKey> key, Company* new_owner, int new_level = 1)
    {
        facility_key = key;
        owner = new_owner;
        level = new_level;
    }
};
