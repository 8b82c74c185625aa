#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStaticText>

class QPainter;

// A label laid out once and kept as a picture of itself. A pie's names are drawn again at
// every monthly refresh while their words rarely change, and copying a picture costs a
// fraction of drawing its glyphs one by one.
class TextStamp {
public:
    TextStamp() = default;
    // `text` as typed, never as rich text, in `font`.
    TextStamp(const QString& text, const QFont& font);

    QString text() const { return text_.text(); }
    // The laid-out size, as QStaticText measures it.
    QSizeF size() const { return text_.size(); }

    // Draws the text with its top left at `at`, in `color`. A painter that only moves its
    // origin gets the picture, on the nearest whole device pixel; one that scales or turns,
    // or paints anything but pixels, gets the glyphs themselves. Black text comes out as its
    // glyphs would on any colour; text of another colour only on white or black, and a
    // little heavier elsewhere.
    void draw(QPainter& painter, const QPointF& at, const QColor& color) const;

private:
    void paint_picture(qreal ratio, const QColor& color) const;

    QStaticText text_;
    QFont font_;
    QRectF ink_; // where the glyphs may colour pixels, from the top left of the text
    mutable QImage picture_;
    mutable QColor picture_color_;
};
