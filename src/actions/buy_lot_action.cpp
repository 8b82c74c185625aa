/*
 * Buys one lot of a company's shares for the player. query stores its result in quote_, and
 * execute trades only if the current price still matches it; after price_moved the caller must
 * query again, or execute keeps comparing with the old figure. Shares and cash move only once
 * every check has passed.
 */
#include "actions/buy_lot_action.h"

#include "model/game.h"

BuyLotAction::BuyLotAction(Game& game, Company* target) : game_(game), target_(target) {}

ActionResult BuyLotAction::query()
{
    const Company* player = game_.player_company;

    ActionResult result;
    result.company = target_;
    result.target_name = target_->name;
    result.held = target_->owned_shares.value(player);
    result.price = target_->stock_price * LOT;
    // Cash is not checked here, so the question can open without enough money; execute refuses
    // then.
    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (target_ == player)
        result.status = ActionStatus::not_allowed;
    else if (target_->is_bankrupt)
        result.status = ActionStatus::target_bankrupt;
    else if (result.held + LOT > target_->shares_outstanding)
        result.status = ActionStatus::not_allowed;
    quote_ = result;
    return result;
}

ActionResult BuyLotAction::execute()
{
    if (!quote_)
        query();
    ActionResult result = *quote_;
    Company* player = game_.player_company;
    const int held_before = target_->owned_shares.value(player);

    // Bankruptcy of the player overrides even a refused quote; otherwise that refusal is returned
    // as it stands.
    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (!result.ok())
        return result;
    else if (target_->is_bankrupt)
        result.status = ActionStatus::target_bankrupt;
    else if (held_before + LOT > target_->shares_outstanding)
        result.status = ActionStatus::gone; // never more than every share
    else if (target_->stock_price * LOT != result.price)
        result.status = ActionStatus::price_moved; // never a trade at an old price
    else if (player->cash < result.price)
        result.status = ActionStatus::too_little_money;
    if (!result.ok())
        return result;

    game_.pay(*player, result.price);
    game_.add_shares(*player, *target_, LOT);
    const int held = held_before + LOT;

    result.held = held;
    result.stake = double(held) / double(Company::SHARES) * 100.0;
    // Once the player is the parent, further lots below the full stake set no flag, so the
    // subsidiary message belongs to the lot that crossed the threshold. Reaching the full stake as
    // parent then reports full control.
    if (result.stake > SUBSIDIARY_STAKE && result.stake < FULL_STAKE && target_->parent_company != player) {
        target_->parent_company = player;
        result.became_subsidiary = true;
    } else if (result.stake >= FULL_STAKE && target_->parent_company == player) {
        result.fully_controlled = true;
    }
    return result;
}

std::optional<Notice> BuyLotAction::question(const ActionResult& quote) const
{
    return buy_question(quote);
}

std::optional<Notice> BuyLotAction::notice(const ActionResult& done) const
{
    return purchase_notice(done);
}

std::optional<LogLine> BuyLotAction::log_line(const ActionResult& done) const
{
    return purchase_log(done);
}
