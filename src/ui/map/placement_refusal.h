#pragma once

#include "model/catalogue.h"

#include <QString>

class Game;

// Why the facility may not stand on the empty tile of row x, column y, in a line the
// status strip shows instead of a box: the ground, or a waterworks without water beside it.
QString placement_refusal(const Game& game, FacilityKey key, int x, int y);
