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
    // A picture preloaded from the same path is taken over instead of read again.
    explicit CoverBackground(const QString& path, QColor overlay = QColor());

    // Starts decoding the picture at `path` on a thread of its own, so that the start-up
    // work after it runs meanwhile; the first background built from `path` waits for it.
    static void preload(const QString& path);

    bool has_picture() const { return !picture_size_.isEmpty(); }

    // Where the scaled picture goes on a page of `page` size, and its size.
    QRect cover_rect(QSize page) const;

    // Draws the picture (and overlay) over the page, or fills `plain` without a picture.
    void paint(QPainter& painter, QSize page, const QColor& plain);

    // Lets go of the picture and the composed page while the page is out of sight (a full
    // picture and a full page are some 16 MB); the next paint reads the file again.
    void release();

private:
    void take(const QImage& image);

    QString path_;
    QPixmap picture_;
    QSize picture_size_;
    QColor overlay_;
    QPixmap cache_;
    QSize cache_size_;
    qreal cache_ratio_ = 0;
};
