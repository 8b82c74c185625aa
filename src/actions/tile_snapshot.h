#pragma once

#include "model/catalogue.h"
#include "model/cell.h"

#include <optional>

class Company;

// What a question about a building showed: the building is "the same" only while facility,
// owner and level all still match.
struct TileSnapshot {
    std::optional<FacilityKey> facility;
    const Company* owner = nullptr;
    int level = 1;

    static TileSnapshot of(const Cell& cell) { return {cell.facility_key, cell.owner, cell.level}; }
    bool operator==(const TileSnapshot&) const = default;
};
