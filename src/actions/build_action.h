#pragma once

#include "actions/player_action.h"

#include "model/catalogue.h"

class Game;

// Putting the facility chosen in the build palette on a tile. No question is asked, so
// execute checks everything again itself.
class BuildAction : public PlayerAction {
public:
    BuildAction(Game& game, int x, int y, FacilityKey key);

    // Checks in the order the player meets them: a building already there (the player's
    // own is upgraded instead), then cash, then terrain, then a waterworks' water.
    ActionResult query() override;
    // The same checks, then pays the cost and places the facility at level 1.
    ActionResult execute() override;

    std::optional<LogLine> log_line(const ActionResult& done) const override;
    ActionChanges changes(const ActionResult& done) const override;
    // Build mode on the player's own building offers its upgrade.
    std::unique_ptr<PlayerAction> instead() const override;


private:
    Game& game_;
    int x_;
    int y_;
    FacilityKey key_;
};
