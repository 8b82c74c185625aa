#pragma once

// The volume box's setting (0 to 1) as an amplitude for the audio output. The ear hears
// loudness on a logarithmic scale, so an even travel of the box sounds even.
double perceptual_gain(double setting);
