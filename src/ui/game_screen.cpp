/*
 * Creates the page's Game from the name and starting cash, handing over the random source.
 */
#include "ui/game_screen.h"

GameScreen::GameScreen(const QString& player_name, Money start_cash, QWidget* parent,
                       std::unique_ptr<Random> random, Prompt*)
    : QWidget(parent), game_(std::make_unique<Game>(player_name, start_cash, std::move(random)))
{
}

GameScreen::~GameScreen() = default;
