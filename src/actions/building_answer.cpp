/*
 * Rechecks a building question once its answer is back; the first failing check decides, and cash
 * is measured against the quoted price, not a newly computed one.
 */
#include "actions/building_answer.h"

#include "model/company.h"

ActionStatus recheck_building_answer(const Company& player, const ActionResult& quote,
                                     const Cell& cell, const TileSnapshot& shown)
{
    if (player.is_bankrupt)
        return ActionStatus::player_bankrupt;
    if (!quote.ok())
        return quote.status;
    if (TileSnapshot::of(cell) != shown)
        return ActionStatus::gone;
    if (player.cash < quote.price)
        return ActionStatus::too_little_money;
    return ActionStatus::done;
}
