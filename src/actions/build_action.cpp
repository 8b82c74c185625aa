/*
 * Builds the chosen facility on one tile: query reports the first obstacle, and execute repeats
 * that check before paying, so a refusal leaves cash and cell untouched. A tile with the player's
 * own building leads to UpgradeAction through instead.
 */
#include "actions/build_action.h"

#include "model/game.h"
#include "actions/upgrade_action.h"

BuildAction::BuildAction(Game& game, int x, int y, FacilityKey key)
    : game_(game), x_(x), y_(y), key_(key)
{
}

ActionResult BuildAction::query()
{
    const Company* player = game_.player_company;
    const Cell& cell = game_.cell(x_, y_);
    const FacilityRecord& record = facility(key_);

    ActionResult result;
    result.price = record.cost;
    result.facility_name = record.name;

    // The building check precedes the cash check, so a player too poor to build still gets the
    // upgrade offer. An ownerless building has a null owner, which never equals the player, and
    // counts as occupied.
    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (cell.has_facility())
        result.status = cell.owner == player ? ActionStatus::upgrade_instead : ActionStatus::occupied;
    else if (player->cash < record.cost)
        result.status = ActionStatus::too_little_money;
    else if (!game_.can_place(key_, x_, y_))
        result.status = ActionStatus::not_allowed;
    return result;
}

ActionResult BuildAction::execute()
{
    ActionResult result = query();
    if (!result.ok())
        return result;
    game_.pay(*game_.player_company, result.price);
    game_.cell(x_, y_).set_facility(key_, game_.player_company);
    return result;
}

std::optional<LogLine> BuildAction::log_line(const ActionResult& done) const
{
    return build_log(done);
}

ActionChanges BuildAction::changes(const ActionResult&) const
{
    return ActionChanges::of_cell(x_, y_);
}

std::unique_ptr<PlayerAction> BuildAction::instead() const
{
    return std::make_unique<UpgradeAction>(game_, x_, y_);
}
