#pragma once

#include "actions/player_action.h"
#include "actions/tile_snapshot.h"

#include <optional>

class Game;

// Raising one of the player's buildings by one level, after a question. Months can pass
// while the question is open, so execute only goes ahead on the building the question showed.
class UpgradeAction : public PlayerAction {
public:
    UpgradeAction(Game& game, int x, int y);

    // Prices the upgrade and remembers the building as shown; no cash test yet (that
    // follows the answer).
    ActionResult query() override;
    // Refuses (gone) unless the tile still holds the same facility, owner and level;
    // then tests the cash against the quoted price and raises the level.
    ActionResult execute() override;

    std::optional<Notice> question(const ActionResult& quote) const override;
    std::optional<LogLine> log_line(const ActionResult& done) const override;
    ActionChanges changes(const ActionResult& done) const override;


private:
    Game& game_;
    int x_;
    int y_;
    std::optional<ActionResult> quote_;
    TileSnapshot shown_;
};
