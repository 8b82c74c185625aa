#pragma once

#include <QString>

// The background music as the pages see it. The application provides the real player;
// until it does (and in tests) a silent one stands in.
class Music {
public:
    virtual ~Music() = default;
    virtual void play(const QString& file_name, bool loop = true) = 0;
    virtual void stop() = 0;
    virtual void set_volume(double volume) = 0;
    virtual double current_volume() const = 0;
};

// The one music player of the run.
Music& sound_manager();
// Installs the application's player (nullptr restores the silent one).
void set_sound_manager(Music* music);
