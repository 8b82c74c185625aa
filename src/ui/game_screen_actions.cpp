#include "ui/game_screen.h"

// The player's map actions and the founding of subsidiaries.

void GameScreen::on_tile_clicked(MapTile*) {}

void GameScreen::create_subsidiary_dialog() {}
