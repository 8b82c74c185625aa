#pragma once

#include <QRect>

// Where the parts of a built tile go, for a square tile of edge `size`.
struct TileGeometry {
    QRect frame;          // the rounded rectangle, inset by half the border width
    int bar_thickness = 0;
    QRect inner;          // the tile inset by the full border width
    QRect vertical_bar;   // level 2 and up; null otherwise
    QRect horizontal_bar; // level 3; null otherwise

    bool operator==(const TileGeometry&) const = default;
};

TileGeometry tile_geometry(int size, int border_width, int level);
