#pragma once

#include "actions/player_action.h"
#include "actions/tile_snapshot.h"

#include <optional>

class Game;

// Buying another company's (or an ownerless) building by force at five times its price,
// after a question. The price goes to the owner; nobody gets it for an ownerless building.
class TakeoverAction : public PlayerAction {
public:
    // A takeover costs this many times the building's price at its level.
    static constexpr int PRICE_FACTOR = 5;

    TakeoverAction(Game& game, int x, int y);

    // Prices the takeover and remembers the building as shown; no cash test yet.
    ActionResult query() override;
    // Refuses (gone) unless the tile still holds the same facility, owner and level;
    // then tests the cash against the quoted price, pays the owner and takes the building.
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
