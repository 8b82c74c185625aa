#include "actions/rename_action.h"

#include "model/company_name.h"
#include "model/game.h"

// A name longer than a company name may be is cut, as the entry fields cut it, by whole
// characters and without the control characters no field lets through.
RenameAction::RenameAction(Game& game, const QString& name)
    : game_(game), name_(CompanyName::fitted(name))
{
}

ActionResult RenameAction::query()
{
    ActionResult result;
    result.company = game_.player_company;
    result.target_name = name_;
    if (name_.isEmpty())
        result.status = ActionStatus::not_allowed;
    return result;
}

ActionResult RenameAction::execute()
{
    ActionResult result = query();
    if (result.ok())
        game_.player_company->name = name_;
    return result;
}
