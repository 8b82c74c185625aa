#pragma once

#include "model/catalogue.h"

#include <QPushButton>

// One facility of the build palette: "{icon} {name}\n${cost}", a toggle button fixed at
// 90 x 60. The label is painted run by run so the facility's icon shows in colour.
class PaletteButton : public QPushButton {
    Q_OBJECT
public:
    explicit PaletteButton(FacilityKey key, QWidget* parent = nullptr);

    FacilityKey key() const { return key_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FacilityKey key_;
};
