#pragma once

#include <QImage>

// The makers' marks for the credits roll: a symbol and a name on a transparent ground,
// drawn light so they read on the darkened credits picture. The roll scales them to
// 100 px high; they are drawn at twice that for sharp downscaling.
QImage velk40_logo();
QImage halvenmark_logo();
QImage vorra_logo();
