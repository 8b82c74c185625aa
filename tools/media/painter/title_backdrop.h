#pragma once

#include <QImage>

// The title page's picture: the game's map seen in perspective at dusk under a pale sky.
// The title sits in the sky; the white labels below the horizon sit on dark ground.
QImage title_backdrop(const QImage& map, QSize size);
