#include "actions/sell_holding_action.h"

#include "model/game.h"

SellHoldingAction::SellHoldingAction(Game& game, Company* target) : game_(game), target_(target)
{
}

ActionResult SellHoldingAction::query()
{
    const Company* player = game_.player_company;

    ActionResult result;
    result.company = target_;
    result.target_name = target_->name;
    result.held = target_->owned_shares.value(player);
    result.gain = target_->stock_price * result.held;
    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (target_ == player || result.held <= 0)
        result.status = ActionStatus::not_allowed;
    else if (target_->is_bankrupt)
        result.status = ActionStatus::target_bankrupt;
    quote_ = result;
    return result;
}

ActionResult SellHoldingAction::execute()
{
    if (!quote_)
        query();
    ActionResult result = *quote_;
    Company* player = game_.player_company;

    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (!result.ok())
        return result;
    else if (target_->is_bankrupt)
        result.status = ActionStatus::target_bankrupt;
    // Both sides must still show the holding that was priced: paying twice for the same
    // shares is what this guards against.
    else if (target_->owned_shares.value(player) != result.held ||
             player->portfolio.value(target_) != result.held)
        result.status = ActionStatus::gone;
    else if (target_->stock_price * result.held != result.gain)
        result.status = ActionStatus::price_moved; // never a sale at an old price
    if (!result.ok())
        return result;

    // The price was checked above, so the gain is the one the player agreed to.
    result.gain = game_.sell_holding(*player, *target_, Game::Recolour::always);
    return result;
}

std::optional<Notice> SellHoldingAction::question(const ActionResult& quote) const
{
    return sell_question(quote);
}

std::optional<LogLine> SellHoldingAction::log_line(const ActionResult& done) const
{
    return sale_log(done);
}

ActionChanges SellHoldingAction::changes(const ActionResult&) const
{
    ActionChanges changes;
    changes.colours = true;
    return changes;
}
