#pragma once

#include <QString>

class Game;
struct SaveState;

// Field-by-field comparison of two game states, for tests: the first difference as
// "companies[3].portfolio[1]: expected ..., got ...", or an empty text when they agree.
// Company references (parents, holdings, cell owners) are compared by their place in their
// own state's company list, so a reference to a copy outside the list is a difference.
// Logs are compared only when both states carry them.
QString state_difference(const SaveState& expected, const SaveState& actual);

// Everything a Game holds in public, the save contents and the rest (victory flags,
// player name, starting cash, base prices, map size).
QString game_difference(const Game& expected, const Game& actual);
