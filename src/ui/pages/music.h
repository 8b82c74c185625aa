#pragma once

#include <QString>

// The background music as the pages see it. The application passes its player to the
// pages that play or set the volume; tests pass one that records the calls.
class Music {
public:
    virtual ~Music() = default;
    virtual void play(const QString& file_name, bool loop = true) = 0;
    virtual void stop() = 0;
    virtual void set_volume(double volume) = 0;
    virtual double current_volume() const = 0;
};
