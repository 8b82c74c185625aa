#include "ui/game_screen.h"

// The company cards of the stock tab.

void GameScreen::create_company_cards() {}

void GameScreen::apply_sort() {}

void GameScreen::update_cards() {}
