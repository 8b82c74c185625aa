#pragma once

#include "app/media_playback.h"

class QAudioOutput;
class QMediaPlayer;

// The real player: a Qt media player with its audio output, which carries the volume.
class QtMediaPlayback : public MediaPlayback {
public:
    QtMediaPlayback();
    ~QtMediaPlayback() override;

    void set_source(const QUrl& url) override;
    void set_loops(int loops) override;
    void play() override;
    void stop() override;
    bool is_playing() const override;
    void set_volume(double volume) override;

private:
    QMediaPlayer* player = nullptr;
    QAudioOutput* audio_output = nullptr;
};
