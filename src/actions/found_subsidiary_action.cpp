/*
 * Sets up a company held by the player in two passes: query fills in the name, the price and a
 * status, and execute repeats those tests before it pays, builds the company and lists it. Only
 * the request is kept between the passes, so execute also works without an earlier query.
 */
#include "actions/found_subsidiary_action.h"

#include "model/company_name.h"
#include "model/game.h"
#include "model/game_limits.h"

#include <memory>

FoundSubsidiaryAction::FoundSubsidiaryAction(Game& game, SubsidiaryRequest request)
    : game_(game), request_(std::move(request))
{
    // Named as the entry fields name it, so the new company can always be saved.
    request_.name = CompanyName::fitted(request_.name);
}

ActionResult FoundSubsidiaryAction::query()
{
    const Company* player = game_.player_company;

    ActionResult result;
    result.target_name = request_.name;
    result.price = request_.cash;
    // The first failing test decides the status; name and price are filled in either way. Capital
    // equal to the player's whole cash passes.
    if (player->is_bankrupt)
        result.status = ActionStatus::player_bankrupt;
    else if (request_.cash < MIN_CAPITAL)
        result.status = ActionStatus::not_allowed;
    else if (game_.companies.size() >= size_t(GameLimits::MAX_COMPANIES))
        result.status = ActionStatus::company_limit;
    else if (player->cash < request_.cash)
        result.status = ActionStatus::too_little_money;
    return result;
}

ActionResult FoundSubsidiaryAction::execute()
{
    ActionResult result = query();
    if (!result.ok())
        return result;

    Company* player = game_.player_company;
    game_.pay(*player, request_.cash);

    // A statement of its own, so the colour is drawn before the constructor draws its starting
    // cash.
    const QString color = game_.fresh_color(150, 255);
    auto made = std::make_unique<Company>(request_.name, color, game_.random(), false,
                                          request_.specialty);
    made->cash = request_.cash; // the constructor's drawn starting cash is replaced
    made->parent_company = player;
    game_.add_shares(*player, *made, Company::SHARES);
    // Must follow the cash, parent and shares, so that no figure rests on the drawn cash.
    made->update_assets_and_stock();
    result.company = game_.add_company(std::move(made));
    return result;
}

std::optional<LogLine> FoundSubsidiaryAction::log_line(const ActionResult& done) const
{
    return founding_log(done);
}

ActionChanges FoundSubsidiaryAction::changes(const ActionResult&) const
{
    ActionChanges changes;
    changes.companies = true;
    return changes;
}
