#pragma once

#include "rules/action_result.h"

#include <optional>

class Company;
class Game;

// Buying one lot of 100 shares of another company at the price shown in the question.
// A stake above half makes the company a subsidiary of the player.
class BuyLotAction {
public:
    static constexpr int LOT = 100;

    BuyLotAction(Game& game, Company* target);

    // Prices the lot at today's share price; `held` is the holding before the purchase.
    ActionResult query();
    // Refuses when either company went bankrupt meanwhile; then tests the cash against the
    // quoted price and records the lot on both sides. `held` is the holding after it.
    ActionResult execute();

private:
    Game& game_;
    Company* target_;
    std::optional<ActionResult> quote_;
};
