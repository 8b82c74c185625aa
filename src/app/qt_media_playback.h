#pragma once

#include "app/media_playback.h"

#include <QElapsedTimer>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

// The real player: two Qt media players, so that a new track fades in while the one
// before it fades out instead of cutting to silence.
class QtMediaPlayback : public MediaPlayback {
public:
    static constexpr int FADE_MS = 1000;

    QtMediaPlayback();
    ~QtMediaPlayback() override;

    void set_source(const QUrl& url) override;
    void set_loops(int loops) override;
    void play() override;
    // Fades the track out; a track played next fades in meanwhile.
    void stop() override;
    bool is_playing() const override;
    // `volume` is the volume box's setting; it is heard on a perceptual scale.
    void set_volume(double volume) override;

private:
    struct Deck {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
    };
    // Sets both decks' gains for the fade's progress, and ends the fade when it is over.
    void step_fade();
    Deck& live() { return decks_[live_]; }
    Deck& other() { return decks_[1 - live_]; }

    Deck decks_[2];
    int live_ = 0;          // the deck that plays, or will play, the current track
    bool fading_in_ = false;
    bool fading_out_ = false; // the other deck fades out
    double gain_ = 1.0;
    QTimer fade_timer_;
    QElapsedTimer fade_clock_;
};
