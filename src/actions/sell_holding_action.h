#pragma once

#include "actions/player_action.h"

#include <optional>

class Company;
class Game;

// Selling the player's whole holding in a company, subsidiary or not, for the gain shown
// in the question. The company becomes independent and gets a fresh colour.
class SellHoldingAction : public PlayerAction {
public:
    SellHoldingAction(Game& game, Company* target);

    // Prices the whole holding at today's share price and remembers how many shares it is.
    ActionResult query() override;
    // Refuses when the holding is no longer the one shown (a forced sale got there first),
    // either company went bankrupt meanwhile, or (price_moved) the gain is no longer the
    // quoted one; then pays the gain and ends the holding. Draws the fresh colour.
    ActionResult execute() override;

    std::optional<Notice> question(const ActionResult& quote) const override;
    std::optional<LogLine> log_line(const ActionResult& done) const override;
    Money cash_change(const ActionResult& done) const override { return done.gain; }
    ActionChanges changes(const ActionResult& done) const override;


private:
    Game& game_;
    Company* target_;
    std::optional<ActionResult> quote_;
};
