#pragma once

#include "ui/pages/music.h"

#include <algorithm>

// Music that plays nothing and only keeps its volume, for tools that show pages silently.
class SilentMusic : public Music {
public:
    void play(const QString&, bool) override {}
    void stop() override {}
    void set_volume(double volume) override { volume_ = std::clamp(volume, 0.0, 1.0); }
    double current_volume() const override { return volume_; }

private:
    double volume_ = 0.5;
};
