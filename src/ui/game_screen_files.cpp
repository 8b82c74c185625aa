#include "ui/game_screen.h"

// Saving and loading the game.

void GameScreen::save_game() {}

void GameScreen::load_game() {}
