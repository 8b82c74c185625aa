#pragma once

#include <QWidget>

class Game;

// A tab of charts drawn from the game. It is built once and reads the game itself at every
// refresh, so it shows a loaded game as any other; it is refreshed when on show.
class ChartTab : public QWidget {
    Q_OBJECT
public:
    explicit ChartTab(const Game& game, QWidget* parent = nullptr) : QWidget(parent), game_(game) {}

    // Redraws every chart of the tab from the game as it stands.
    virtual void refresh() = 0;

protected:
    const Game& game() const { return game_; }

private:
    const Game& game_;
};
