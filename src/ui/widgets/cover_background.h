#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;

// A page background picture scaled to cover the whole page (aspect ratio kept, smooth,
// centred, overflow cut equally), optionally darkened by an overlay colour. The composed
// page-sized picture is kept until the page size changes.
class CoverBackground {
public:
    // Loads the picture at `path`; a missing or undecodable file leaves no picture.
    explicit CoverBackground(const QString& path, QColor overlay = QColor());

    bool has_picture() const { return !picture_.isNull(); }
    const QPixmap& picture() const { return picture_; }

    // Where the scaled picture goes on a page of `page` size, and its size.
    QRect cover_rect(QSize page) const;

    // Draws the picture (and overlay) over the page, or fills `plain` without a picture.
    void paint(QPainter& painter, QSize page, const QColor& plain);

private:
    QPixmap picture_;
    QColor overlay_;
    QPixmap cache_;
    QSize cache_size_;
    qreal cache_ratio_ = 0;
};
