#pragma once

// Names the game's sound stream for the desktop's mixer: the game's name, its icon and the
// role "game". Must run before the first sound is played.
void name_audio_stream();
