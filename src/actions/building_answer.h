#pragma once

#include "actions/action_result.h"
#include "actions/tile_snapshot.h"

class Company;
struct Cell;

// The checks made when the answer to a question about a building comes back, in order:
// the player still solvent, the quote itself acceptable, the building unchanged since the
// question opened, the cash enough for the quoted price. Done means "go ahead".
ActionStatus recheck_building_answer(const Company& player, const ActionResult& quote,
                                     const Cell& cell, const TileSnapshot& shown);
