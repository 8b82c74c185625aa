/*
 * Lays out the facility buttons and keeps the pressed one and the stored selection in step. Each
 * click goes through select_build(), which emits its signal last, so a listener that calls
 * selected() gets the new value.
 */
#include "ui/map/build_palette.h"

#include "ui/map/palette_button.h"

#include <QGridLayout>
#include <QVBoxLayout>

BuildPalette::BuildPalette(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (FacilityKey key : FACILITY_KEYS) {
        // Taken before the append, so it is this button's index: the fifth has i = 4 and goes to
        // row 1, column 1.
        const int i = int(buttons_.size());
        auto* button = new PaletteButton(key);
        connect(button, &QPushButton::clicked, this,
                [this, key, button] { select_build(key, button); });
        grid->addWidget(button, i / 3, i % 3);
        buttons_.append(button);
    }
    layout->addLayout(grid);
    layout->addStretch();
}

void BuildPalette::select_build(FacilityKey key, QPushButton* button)
{
    // setChecked() does not emit clicked(), so releasing the others does not lead back here.
    for (QPushButton* other : buttons_) {
        if (other != button)
            other->setChecked(false);
    }
    if (button->isChecked())
        selected_ = key;
    else
        selected_.reset();
    emit selection_changed();
}
