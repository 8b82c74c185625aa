#pragma once

#include "rules/action_result.h"

#include <optional>

class Company;
class Game;

// Selling the player's whole holding in a company, subsidiary or not, for the gain shown
// in the question. The company becomes independent and gets a fresh colour.
class SellHoldingAction {
public:
    SellHoldingAction(Game& game, Company* target);

    // Prices the whole holding at today's share price and remembers how many shares it is.
    ActionResult query();
    // Refuses when the holding is no longer the one shown (a forced sale got there first),
    // or either company went bankrupt meanwhile; then pays the quoted gain and ends the
    // holding. Draws the fresh colour.
    ActionResult execute();

private:
    Game& game_;
    Company* target_;
    std::optional<ActionResult> quote_;
};
