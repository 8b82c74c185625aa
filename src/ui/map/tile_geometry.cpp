/*
 * Computes a built tile's rectangles from its edge, border width and level alone; rectangles left
 * unset stay null, which tells the painter to skip that bar.
 */
#include "ui/map/tile_geometry.h"

#include <algorithm>

TileGeometry tile_geometry(int size, int border_width, int level)
{
    TileGeometry g;
    // Rounded down: a border of 3 on a tile of 50 gives m = 1 and a 48 x 48 frame at (1, 1).
    const int m = border_width / 2;
    g.frame = QRect(m, m, size - 2 * m, size - 2 * m);
    // 12 for a tile of 50; the minimum of 4 takes effect below 16.
    g.bar_thickness = std::max(4, int(size * 0.25));
    const int b = border_width;
    g.inner = QRect(b, b, size - 2 * b, size - 2 * b);
    const int t = g.bar_thickness;
    // Integer division truncates toward zero, as the bar positions ask.
    if (level >= 2)
        g.vertical_bar = QRect(g.inner.x() + (g.inner.width() - t) / 2, g.inner.y(), t,
                               g.inner.height());
    if (level >= 3)
        g.horizontal_bar = QRect(g.inner.x(), g.inner.y() + (g.inner.height() - t) / 2,
                                 g.inner.width(), t);
    return g;
}
