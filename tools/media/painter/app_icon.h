#pragma once

#include <QByteArray>
#include <QImage>

// The game's icon at `size` pixels square: one drawing, scaled, for every size.
// A blue tile with three rising bars in facility colours and a white trend arrow.
QImage app_icon(int size);

// The same drawing as a scalable SVG document, for the desktop's icon theme.
QByteArray app_icon_svg();
