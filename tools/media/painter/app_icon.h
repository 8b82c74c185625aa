#pragma once

#include <QImage>

// The game's icon at `size` pixels square: one drawing, scaled, for every size.
// A blue tile with three rising bars in facility colours and a white trend arrow.
QImage app_icon(int size);
