#pragma once

#include <QLabel>

// A one-line plain-text label that never widens its row: a text longer than the room
// it is given ends in an ellipsis, and the whole text shows in the tooltip. text() stays
// the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

    // The text as it fits the label's present width.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
