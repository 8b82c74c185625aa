#pragma once

#include "actions/player_action.h"
#include "actions/subsidiary_request.h"

class Game;

// Founding a subsidiary from the founding dialog's answer: the player pays the capital and
// holds every share of the new company, which joins the end of the company list.
class FoundSubsidiaryAction : public PlayerAction {
public:
    // The least capital a subsidiary is founded with.
    static constexpr Money MIN_CAPITAL = 1'000'000;

    FoundSubsidiaryAction(Game& game, SubsidiaryRequest request);

    // Whether the player can pay the capital now.
    ActionResult query() override;
    // The same test against the cash of this moment, then founds the company. Draws the
    // colour (three integers over 150..255) and then the constructor's starting cash.
    ActionResult execute() override;

    std::optional<LogLine> log_line(const ActionResult& done) const override;
    ActionChanges changes(const ActionResult& done) const override;


private:
    Game& game_;
    SubsidiaryRequest request_;
};
