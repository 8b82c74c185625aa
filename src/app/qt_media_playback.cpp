/*
 * Plays tracks on two player and output pairs so that one can fade out under the next. stop()
 * swaps the pairs: the sounding one becomes the other and fades, and the set_source, set_loops and
 * play that follow work on the freed one. One clock and one timer drive both directions, so a
 * stop() followed at once by play() runs as a single crossfade.
 */
#include "app/qt_media_playback.h"

#include "app/perceptual_volume.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <algorithm>
#include <cmath>
#include <numbers>

QtMediaPlayback::QtMediaPlayback()
{
    for (Deck& deck : decks_) {
        deck.player = new QMediaPlayer;
        deck.output = new QAudioOutput;
        deck.player->setAudioOutput(deck.output);
    }
    fade_timer_.setInterval(30);
    QObject::connect(&fade_timer_, &QTimer::timeout, [this] { step_fade(); });
}

QtMediaPlayback::~QtMediaPlayback()
{
    fade_timer_.stop();
    for (Deck& deck : decks_) {
        deck.player->stop();
        delete deck.player;
        delete deck.output;
    }
}

void QtMediaPlayback::set_source(const QUrl& url)
{
    live().player->setSource(url);
}

void QtMediaPlayback::set_loops(int loops)
{
    live().player->setLoops(loops < 0 ? int(QMediaPlayer::Infinite) : loops);
}

void QtMediaPlayback::play()
{
    live().output->setVolume(0.0f);
    live().player->play();
    fading_in_ = true;
    fade_clock_.start();
    fade_timer_.start();
}

void QtMediaPlayback::stop()
{
    // Without a sounding track there is nothing to fade, so the decks keep their places.
    if (!is_playing()) {
        live().player->stop();
        return;
    }
    // A deck still fading out from before is cut; the one playing now takes its place.
    other().player->stop();
    live_ = 1 - live_;
    fading_in_ = false;
    fading_out_ = true;
    fade_clock_.start();
    fade_timer_.start();
}

bool QtMediaPlayback::is_playing() const
{
    return decks_[live_].player->playbackState() == QMediaPlayer::PlayingState;
}

void QtMediaPlayback::set_volume(double volume)
{
    gain_ = perceptual_gain(volume);
    // During a fade the next step reads gain_ itself; setting the output here would make the
    // volume jump.
    if (!fade_timer_.isActive())
        live().output->setVolume(float(gain_));
}

void QtMediaPlayback::step_fade()
{
    // Halfway, at 500 of 1000 ms, t is 0.5 and sine and cosine are both about 0.707, whose squares
    // add up to 1.
    const double t = std::min(1.0, double(fade_clock_.elapsed()) / FADE_MS);
    // Equal-power curves keep the loudness even while both tracks sound.
    const double in = std::sin(t * std::numbers::pi / 2);
    if (fading_in_)
        live().output->setVolume(float(gain_ * in));
    if (fading_out_)
        other().output->setVolume(float(gain_ * std::cos(t * std::numbers::pi / 2)));
    if (t < 1.0)
        return;
    if (fading_out_)
        other().player->stop();
    fading_in_ = fading_out_ = false;
    fade_timer_.stop();
    live().output->setVolume(float(gain_));
}
