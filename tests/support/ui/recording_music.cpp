#include "recording_music.h"

#include <algorithm>

RecordingMusic::RecordingMusic()
{
    set_sound_manager(this);
}

RecordingMusic::~RecordingMusic()
{
    set_sound_manager(nullptr);
}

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
