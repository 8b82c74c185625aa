#include "ui/widgets/cover_background.h"

#include "ui/widgets/floor_div.h"

#include <QFileInfo>
#include <QPainter>

CoverBackground::CoverBackground(const QString& path, QColor overlay) : overlay_(overlay)
{
    if (QFileInfo::exists(path))
        picture_.load(path);
}

QRect CoverBackground::cover_rect(QSize page) const
{
    if (picture_.isNull() || page.isEmpty())
        return {};
    const QSize scaled = picture_.size().scaled(page, Qt::KeepAspectRatioByExpanding);
    return {floor_div(page.width() - scaled.width(), 2),
            floor_div(page.height() - scaled.height(), 2), scaled.width(), scaled.height()};
}

void CoverBackground::paint(QPainter& painter, QSize page, const QColor& plain)
{
    if (picture_.isNull() || page.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), page), plain);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (cache_.isNull() || cache_size_ != page || cache_ratio_ != ratio) {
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
