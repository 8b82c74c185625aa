#include "app/perceptual_volume.h"

#include <algorithm>
#include <cmath>

double perceptual_gain(double setting)
{
    const double clamped = std::isnan(setting) ? 0.0 : std::clamp(setting, 0.0, 1.0);
    // 40 dB over the box's travel, each step the same number of decibels, pinned to
    // silence at the left end.
    return (std::pow(100.0, clamped) - 1.0) / 99.0;
}
