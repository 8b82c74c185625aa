#pragma once

#include <QImage>

// A picture composed at 16 bits a channel, brought down to 8 bits with a faint,
// seeded noise so smooth gradients show neither bands nor dither blocks.
QImage quantise_with_grain(const QImage& deep, quint32 seed, bool keep_alpha);

// An empty canvas at 16 bits a channel, filled with `fill`.
QImage deep_canvas(QSize size, QColor fill = Qt::transparent);
