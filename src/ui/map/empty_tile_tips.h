#pragma once

#include <QObject>

class Game;

// Answers the tooltip of an empty tile when it is asked for, so its figures are those of
// this month rather than of the last refresh. Installed on each tile.
class EmptyTileTips : public QObject {
    Q_OBJECT
public:
    EmptyTileTips(const Game& game, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Game& game_;
};
