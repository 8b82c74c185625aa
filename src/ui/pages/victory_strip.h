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

private:
    QList<QLabel*> labels_;
};
