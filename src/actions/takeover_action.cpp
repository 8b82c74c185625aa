/*
 * Moves a building to the player for a price fixed beforehand. query stores the quote together
 * with a snapshot of the tile, and execute hands both to recheck_building_answer with the live
 * cell before any money or ownership moves.
 */
#include "actions/takeover_action.h"

#include "model/game.h"
#include "actions/building_answer.h"

using namespace Qt::StringLiterals;

TakeoverAction::TakeoverAction(Game& game, int x, int y) : game_(game), x_(x), y_(y) {}

ActionResult TakeoverAction::query()
{
    const Company* player = game_.player_company;
    const Cell& cell = game_.cell(x_, y_);
    shown_ = TileSnapshot::of(cell);

    ActionResult result;
    if (player->is_bankrupt) {
        result.status = ActionStatus::player_bankrupt;
    } else if (!cell.has_facility()) {
        result.status = ActionStatus::not_allowed;
    } else if (cell.owner == player) {
        result.status = ActionStatus::upgrade_instead;
    } else {
        const FacilityRecord& record = facility(*cell.facility_key);
        result.facility_name = record.name;
        // A facility of cost 1,000 at level 3 is priced at 1,000 * 3 * 5 = 15,000.
        result.price = record.cost * cell.level * PRICE_FACTOR;
        result.owner_name = cell.owner ? cell.owner->name : u"不明"_s;
        result.company = cell.owner;
    }
    quote_ = result;
    return result;
}

ActionResult TakeoverAction::execute()
{
    // Without an earlier query, quote and snapshot are both taken now, so they still describe the
    // same tile state.
    if (!quote_)
        query();
    ActionResult result = *quote_;
    Company* player = game_.player_company;
    Cell& cell = game_.cell(x_, y_);

    result.status = recheck_building_answer(*player, result, cell, shown_);
    if (!result.ok())
        return result;

    // Paid before the owner changes: the payee is read from the cell, and afterwards it would be
    // the player.
    game_.pay(*player, result.price, cell.owner);
    cell.owner = player;
    return result;
}

std::optional<Notice> TakeoverAction::question(const ActionResult& quote) const
{
    return takeover_question(quote);
}

std::optional<LogLine> TakeoverAction::log_line(const ActionResult& done) const
{
    return takeover_log(done);
}

ActionChanges TakeoverAction::changes(const ActionResult&) const
{
    return ActionChanges::of_cell(x_, y_);
}
