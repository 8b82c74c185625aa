#pragma once

#include "model/catalogue.h"

#include <QList>
#include <QWidget>
#include <optional>

class QPushButton;

// The build tab: one toggle button per facility, three to a row in catalogue order, with a
// stretch below. At most one is on; it is the facility a click on an empty tile builds.
class BuildPalette : public QWidget {
    Q_OBJECT
public:
    explicit BuildPalette(QWidget* parent = nullptr);

    std::optional<FacilityKey> selected() const { return selected_; }
    const QList<QPushButton*>& buttons() const { return buttons_; }

    // `button` was clicked and has already changed its state: the others go off, and the
    // selection follows it (a second click on the selected one leaves none).
    void select_build(FacilityKey key, QPushButton* button);

signals:
    void selection_changed();

private:
    QList<QPushButton*> buttons_;
    std::optional<FacilityKey> selected_;
};
