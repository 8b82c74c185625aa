#pragma once

#include <QPalette>

// The game draws its own light look, so it keeps its own light palette too: texts the
// game does not colour itself must not take a dark desktop theme's pale text colours.
QPalette game_palette();

// Installs the game's palette on the application, over whatever the desktop theme gave.
void use_game_palette();
