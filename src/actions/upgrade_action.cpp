/*
 * Raises a building in two steps that share a stored quote and a tile snapshot. query writes both,
 * and execute lets recheck_building_answer compare them with the live cell and the player before
 * it pays and changes the level.
 */
#include "actions/upgrade_action.h"

#include "model/game.h"
#include "actions/building_answer.h"

UpgradeAction::UpgradeAction(Game& game, int x, int y) : game_(game), x_(x), y_(y) {}

ActionResult UpgradeAction::query()
{
    const Company* player = game_.player_company;
    const Cell& cell = game_.cell(x_, y_);
    shown_ = TileSnapshot::of(cell);

    ActionResult result;
    if (player->is_bankrupt) {
        result.status = ActionStatus::player_bankrupt;
    } else if (!cell.has_facility() || cell.owner != player) {
        result.status = ActionStatus::not_allowed;
    } else {
        const FacilityRecord& record = facility(*cell.facility_key);
        result.facility_name = record.name;
        result.level = cell.level + 1;
        // The full price of the new level, not the difference: cost 1,000 going from level 2 to 3
        // is 3,000.
        result.price = record.cost * (cell.level + 1);
        // At the top level the name, level and price stay filled in; only the status refuses.
        if (cell.level >= MAX_LEVEL)
            result.status = ActionStatus::max_level;
    }
    quote_ = result;
    return result;
}

ActionResult UpgradeAction::execute()
{
    if (!quote_)
        query();
    ActionResult result = *quote_;
    Company* player = game_.player_company;
    Cell& cell = game_.cell(x_, y_);

    result.status = recheck_building_answer(*player, result, cell, shown_);
    if (!result.ok())
        return result;

    game_.pay(*player, result.price);
    // Counts up from the live cell, which the recheck has matched with the snapshot, so it lands
    // on the quoted level.
    cell.level += 1;
    return result;
}

std::optional<Notice> UpgradeAction::question(const ActionResult& quote) const
{
    return upgrade_question(quote);
}

std::optional<LogLine> UpgradeAction::log_line(const ActionResult& done) const
{
    return upgrade_log(done);
}

ActionChanges UpgradeAction::changes(const ActionResult&) const
{
    return ActionChanges::of_cell(x_, y_);
}
