#pragma once

#include "app/media_playback.h"
#include "ui/pages/music.h"

#include <QString>
#include <QUrl>
#include <memory>

// The background music: one looping track at a time and the volume of the whole run.
class SoundManager : public Music {
public:
    // Without a playback the Qt media player is used.
    explicit SoundManager(std::unique_ptr<MediaPlayback> playback = nullptr);
    ~SoundManager() override;

    // Starts the named track from the resource directory unless that track is playing
    // already. A missing file changes nothing.
    void play(const QString& file_name, bool loop = true) override;
    void stop() override;
    void set_volume(double volume) override;
    double current_volume() const override { return current_volume_; }
    const QString& current_source() const { return current_source_; }

protected:
    // The media location of a resolved path.
    virtual QUrl media_url(const QString& path) const;

private:
    std::unique_ptr<MediaPlayback> player;
    double current_volume_ = 0.5;
    QString current_source_;
};
