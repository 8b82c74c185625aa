/*
 * Resolves a track name to a local file and starts it on the playback it owns, remembering the
 * name and the volume. All checks come before stop(), so a refused request leaves the current
 * track sounding.
 */
#include "app/sound_manager.h"

#include "app/qt_media_playback.h"
#include "model/resource_path.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

SoundManager::SoundManager(std::unique_ptr<MediaPlayback> playback)
    : player(playback ? std::move(playback) : std::make_unique<QtMediaPlayback>())
{
    player->set_volume(current_volume_);
}

SoundManager::~SoundManager() = default;

QUrl SoundManager::media_url(const QString& path) const
{
    return QUrl::fromLocalFile(path);
}

void SoundManager::play(const QString& file_name, bool loop)
{
    const QString path = resource_path(file_name);
    if (!QFileInfo::exists(path))
        return;
    const QUrl url = media_url(path);
    if (!url.isValid() || url.scheme() != u"file"_s) {
        const QByteArray line = (u"警告: 無効なメディアURL: "_s + path + u'\n').toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
        return;
    }
    // The name alone does not decide: a track played once keeps its name here after it ends, and
    // must then start again.
    if (current_source_ == file_name && player->is_playing())
        return;
    // Comes before the new name is stored, because stop() clears current_source_.
    stop();
    current_source_ = file_name;
    player->set_source(url);
    player->set_loops(loop ? -1 : 1);
    player->play();
}

void SoundManager::stop()
{
    player->stop();
    current_source_.clear();
}

void SoundManager::set_volume(double volume)
{
    // NaN needs its own case, since std::clamp would pass it through.
    current_volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    player->set_volume(current_volume_);
}
