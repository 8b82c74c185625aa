#pragma once

#include <QLabel>

// A one-line label whose words carry a thin dark outline, so white words stay readable on
// a bright sky as on a dark map.
class OutlinedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
