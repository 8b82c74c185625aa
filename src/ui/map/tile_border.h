#pragma once

#include <QColor>

class Company;

// The border of a built tile: who owns the building, and whether the pointer is over it.
struct TileBorder {
    QColor color;
    int width = 2;

    bool operator==(const TileBorder&) const = default;
};

// The first rule that applies: pointer over the tile, the player's building, a building of
// the player's subsidiary, another owner's, no owner.
TileBorder tile_border(const Company* owner, bool hovered);
