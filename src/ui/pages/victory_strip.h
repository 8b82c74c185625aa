#pragma once

#include <QGroupBox>
#include <QList>

class Game;
class QLabel;
class QStyle;

// The strip under the map and panel: one label per victory condition, in the victory
// table's order, showing how near each one is.
class VictoryStrip : public QGroupBox {
    Q_OBJECT
public:
    explicit VictoryStrip(QStyle* title_style, QWidget* parent = nullptr);

    // Sets what changed since the last call; it runs after every month.
    void show_progress(const Game& game);

    const QList<QLabel*>& labels() const { return labels_; }

    QSize minimumSizeHint() const override;

private:
    QList<QLabel*> labels_;
    // The title's share of the hint, measured once per font and style: the title holds an
    // emoji, and the hint is asked again whenever a figure in the strip changes.
    mutable QSize title_hint_;
    mutable QString title_hint_key_;
};
