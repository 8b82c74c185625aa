#pragma once

#include <QString>

class Game;

// The tooltip of an empty tile: its ground, then every facility that may stand there with
// what one would earn (or cost) the player in a month at today's economy and market prices,
// its power, water and food traded at the market.
QString build_options_tip(const Game& game, int x, int y);
