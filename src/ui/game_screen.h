#pragma once

#include "model/game.h"

#include <QList>
#include <QWidget>
#include <memory>

class Prompt;

// The page of a running game. It owns one Game and keeps the names the page is known
// by; its methods call the core, then ask, warn or refresh.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    // `random` and `prompt` are for tests and tools; by default the game seeds itself
    // from the system and asks through real message boxes.
    GameScreen(const QString& player_name, Money start_cash, QWidget* parent = nullptr,
               std::unique_ptr<Random> random = nullptr, Prompt* prompt = nullptr);
    ~GameScreen() override;

    Game& game() { return *game_; }

signals:
    void game_over_signal(const QString& title, const QString& message, Company* player_company,
                          int building_count, const QList<Company*>& subsidiaries);
    void return_title_signal();

private:
    std::unique_ptr<Game> game_;
};
