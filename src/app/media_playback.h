#pragma once

#include <QUrl>

// The little the music needs from a media player, so that tests can stand in for it.
class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;
    virtual void set_source(const QUrl& url) = 0;
    // Loops: -1 for endless, otherwise the number of plays.
    virtual void set_loops(int loops) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
    virtual void set_volume(double volume) = 0;
};
