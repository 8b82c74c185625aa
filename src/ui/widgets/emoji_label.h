#pragma once

#include <QLabel>

// A one-line plain-text label for a text with emoji that changes often (a figure a month).
// Its emoji are measured and drawn from images made once, so a new text neither re-measures
// nor redraws a colour glyph; the words, a player's name among them, stay plain text.
class EmojiLabel : public QLabel {
    Q_OBJECT
public:
    explicit EmojiLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
