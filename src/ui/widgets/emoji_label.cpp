/*
 * Measures and paints one line through the emoji text helpers instead of QLabel's own layout, so
 * that the size hint and the drawing agree on every run's width.
 */
#include "ui/widgets/emoji_label.h"

#include "ui/widgets/emoji_text.h"

#include <QPainter>
#include <QStyle>
#include <cmath>

EmojiLabel::EmojiLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize EmojiLabel::sizeHint() const
{
    const QSizeF line = emoji_line_size(text(), font(), palette().color(foregroundRole()),
                                        devicePixelRatioF());
    const QMargins m = contentsMargins();
    const int extra = 2 * margin();
    return QSize(int(std::ceil(line.width())) + extra + m.left() + m.right(),
                 int(std::ceil(line.height())) + extra + m.top() + m.bottom())
        .expandedTo(minimumSize());
}

QSize EmojiLabel::minimumSizeHint() const
{
    return sizeHint();
}

void EmojiLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event); // the style's background and border
    QPainter painter(this);
    // The same colour as in sizeHint(): it is part of the image key, so at an equal pixel ratio
    // the images made while measuring are found again here.
    painter.setPen(palette().color(foregroundRole()));
    const int m = margin();
    draw_emoji_line(painter, contentsRect().adjusted(m, m, -m, -m),
                    QStyle::visualAlignment(layoutDirection(), alignment()), text(), font());
}
