#pragma once

#include "model/money.h"

#include <QLabel>

class QVariantAnimation;

// A money change shown where it happened: "−$100,000" in red or "+$20,000" in green rises
// from a point of its parent, fades and deletes itself. It takes no click and no focus, so
// the game under it plays on.
class FloatingAmount : public QLabel {
    Q_OBJECT
public:
    static constexpr int DURATION_MS = 1000;
    static constexpr int RISE_PX = 36;

    // Shows `amount` centred on `centre` (in the parent's coordinates) and starts at once.
    FloatingAmount(Money amount, QPoint centre, QWidget* parent);

    static QString amount_text(Money amount);
    static QColor amount_color(Money amount);

private:
    QVariantAnimation* animation_ = nullptr;
};
