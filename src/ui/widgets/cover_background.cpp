/*
 * Keeps one finished page-sized pixmap, the picture scaled and overlaid, which later paints simply
 * copy. A decode can be started ahead on another thread; the constructor then collects its image
 * from a shared map instead of reading the file. Painting works out what is missing: it reads a
 * released picture again, composes anew when page size or pixel ratio has changed, and fills a
 * plain colour when there is no picture.
 */
#include "ui/widgets/cover_background.h"

#include "ui/widgets/floor_div.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <future>
#include <map>

namespace {
// Pictures being decoded, by path; only the interface thread touches the map.
std::map<QString, std::future<QImage>>& preloads()
{
    static std::map<QString, std::future<QImage>> pending;
    return pending;
}

QImage read_picture(const QString& path)
{
    return QFileInfo::exists(path) ? QImageReader(path).read() : QImage();
}
}

void CoverBackground::preload(const QString& path)
{
    // A path still pending is left alone: assigning over a future from std::async would block
    // until the old decode ended.
    if (!QFileInfo::exists(path) || preloads().count(path) > 0)
        return;
    // QImage, unlike QPixmap, may be made off the interface thread.
    preloads()[path] = std::async(std::launch::async, [path] { return read_picture(path); });
}

CoverBackground::CoverBackground(const QString& path, QColor overlay)
    : path_(path), overlay_(overlay)
{
    if (const auto pending = preloads().find(path); pending != preloads().end()) {
        // get() leaves the future spent, so the entry goes; a later background of this path reads
        // the file itself.
        const QImage image = pending->second.get();
        preloads().erase(pending);
        take(image);
        return;
    }
    take(read_picture(path));
}

void CoverBackground::take(const QImage& image)
{
    picture_ = QPixmap::fromImage(image);
    // Kept apart from the pixmap, so that has_picture() stays true after release().
    picture_size_ = picture_.size();
}

QRect CoverBackground::cover_rect(QSize page) const
{
    if (!has_picture() || page.isEmpty())
        return {};
    // An 800x600 picture on a 1000x500 page becomes 1000x750 and starts at y = floor_div(-250, 2)
    // = -125.
    const QSize scaled = picture_size_.scaled(page, Qt::KeepAspectRatioByExpanding);
    return {floor_div(page.width() - scaled.width(), 2),
            floor_div(page.height() - scaled.height(), 2), scaled.width(), scaled.height()};
}

void CoverBackground::release()
{
    picture_ = QPixmap();
    cache_ = QPixmap();
}

void CoverBackground::paint(QPainter& painter, QSize page, const QColor& plain)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const bool composed = !cache_.isNull() && cache_size_ == page && cache_ratio_ == ratio;
    // A failed read empties picture_size_, so the test below falls back to the plain fill.
    if (has_picture() && !composed && picture_.isNull())
        take(read_picture(path_));
    if (!has_picture() || page.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), page), plain);
        return;
    }
    if (!composed) {
        const QRect target = cover_rect(page);
        const QPixmap scaled =
            picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cache_ = QPixmap(page * ratio);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter composer(&cache_);
        composer.setRenderHint(QPainter::SmoothPixmapTransform);
        composer.drawPixmap(target.topLeft(), scaled);
        if (overlay_.isValid())
            composer.fillRect(QRect(QPoint(0, 0), page), overlay_);
        cache_size_ = page;
        cache_ratio_ = ratio;
    }
    painter.drawPixmap(0, 0, cache_);
}
