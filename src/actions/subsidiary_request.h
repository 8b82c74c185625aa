#pragma once

#include "model/catalogue.h"
#include "model/money.h"

#include <QString>
#include <optional>

// What the founding dialog hands back: the new company's name as typed, its specialty
// (none for a general company) and its capital.
struct SubsidiaryRequest {
    QString name;
    std::optional<FacilityKey> specialty;
    Money cash = 0;
};
