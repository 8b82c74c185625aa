#include "app/qt_media_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

QtMediaPlayback::QtMediaPlayback()
    : player(new QMediaPlayer), audio_output(new QAudioOutput)
{
    player->setAudioOutput(audio_output);
}

QtMediaPlayback::~QtMediaPlayback()
{
    player->stop();
    delete player;
    delete audio_output;
}

void QtMediaPlayback::set_source(const QUrl& url)
{
    player->setSource(url);
}

void QtMediaPlayback::set_loops(int loops)
{
    player->setLoops(loops < 0 ? int(QMediaPlayer::Infinite) : loops);
}

void QtMediaPlayback::play()
{
    player->play();
}

void QtMediaPlayback::stop()
{
    player->stop();
}

bool QtMediaPlayback::is_playing() const
{
    return player->playbackState() == QMediaPlayer::PlayingState;
}

void QtMediaPlayback::set_volume(double volume)
{
    audio_output->setVolume(float(volume));
}
