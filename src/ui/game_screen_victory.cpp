#include "ui/game_screen.h"

// The victory strip, the victory test after every month and the credits button.

void GameScreen::update_victory_progress() {}

void GameScreen::check_victory() {}

void GameScreen::request_credits() {}
