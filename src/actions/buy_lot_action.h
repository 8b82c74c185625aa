#pragma once

#include "actions/player_action.h"

#include <optional>

class Company;
class Game;

// Buying one lot of 100 shares of another company, only ever at the price the player agreed to.
// A stake above half makes the company a subsidiary of the player.
class BuyLotAction : public PlayerAction {
public:
    static constexpr int LOT = 100;
    // A stake above this share of every share (in percent) makes the target a subsidiary;
    // at the whole of it the player controls it fully.
    static constexpr double SUBSIDIARY_STAKE = 50;
    static constexpr double FULL_STAKE = 100;

    BuyLotAction(Game& game, Company* target);

    // Prices the lot at today's share price; `held` is the holding before the purchase.
    ActionResult query() override;
    // Refuses when either company went bankrupt meanwhile, and (price_moved) when the share
    // price is no longer the quoted one; then tests the cash and records the lot on both
    // sides. `held` is the holding after it.
    ActionResult execute() override;

    std::optional<Notice> question(const ActionResult& quote) const override;
    std::optional<Notice> notice(const ActionResult& done) const override;
    std::optional<LogLine> log_line(const ActionResult& done) const override;


private:
    Game& game_;
    Company* target_;
    std::optional<ActionResult> quote_;
};
