#pragma once

#include <QImage>

// The credits' picture: a late map of the same game turned on its corner and seen from
// above, lit warmly from the top. The roll darkens it, so it is drawn bright.
QImage credits_backdrop(const QImage& map, QSize size);
