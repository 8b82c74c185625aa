#pragma once

#include <QImage>
#include <memory>

class Game;

// A game from a fixed seed, played for some months by its computer-run companies, so the
// map shows the towns, farms and power plants of a game under way.
std::unique_ptr<Game> game_under_way(quint64 seed, int months);

// The whole map as the game page paints it: every cell drawn by its own map tile at
// `tile` pixels, with `gap` pixels of `ground` between tiles.
QImage paint_map(Game& game, int tile, int gap, QColor ground);
