/*
 * Appends requests to public records and clamps the volume, so 1.5 is kept as 1.0.
 */
#include "recording_music.h"

#include <algorithm>

void RecordingMusic::play(const QString& file_name, bool loop)
{
    played.append(file_name);
    loops.append(loop);
}

void RecordingMusic::stop()
{
    ++stops;
}

void RecordingMusic::set_volume(double new_volume)
{
    ++volume_sets;
    volume = std::clamp(new_volume, 0.0, 1.0);
}
