#pragma once

#include <QPalette>
#include <QString>

// The game draws its own light look, so it keeps its own light palette too: texts the
// game does not colour itself must not take a dark desktop theme's pale text colours.
QPalette game_palette();

// The tooltip's look in the game's palette, as a style-sheet rule: a widget with a style
// sheet of its own would otherwise show its tooltip in the sheet's colours, unframed.
QString game_tooltip_rule();

// Installs the game's palette on the application, over whatever the desktop theme gave.
void use_game_palette();
