/*
 * Keeps the current music player behind one pointer and falls back to a silent object when none is
 * installed, so callers get a usable reference either way.
 */
#include "ui/music.h"

#include <algorithm>

namespace {
class SilentMusic : public Music {
public:
    void play(const QString&, bool) override {}
    void stop() override {}
    void set_volume(double volume) override { volume_ = std::clamp(volume, 0.0, 1.0); }
    double current_volume() const override { return volume_; }

private:
    double volume_ = 0.5;
};

SilentMusic silent;
Music* installed = nullptr;
}

Music& sound_manager() { return installed ? *installed : silent; }

// The pointer is borrowed, not owned: a player must stay alive until another one or nullptr is
// installed.
void set_sound_manager(Music* music) { installed = music; }
