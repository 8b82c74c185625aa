#include "ui/pages/game_screen.h"

#include "model/game_limits.h"
#include "actions/buy_lot_action.h"
#include "actions/found_subsidiary_action.h"
#include "actions/sell_holding_action.h"
#include "ui/prompts/create_subsidiary_dialog.h"
#include "ui/prompts/prompt.h"

using namespace Qt::StringLiterals;

// Share trading and the founding of subsidiaries, from the card buttons and the stock tab.

void GameScreen::buy_stock(Company* target)
{
    BuyLotAction buy(*game_, target);
    perform(buy);
}

void GameScreen::sell_subsidiary(Company* target)
{
    SellHoldingAction sell(*game_, target);
    perform(sell);
}

void GameScreen::create_subsidiary_dialog()
{
    // A bankrupt player founds nothing; say so before the dialog rather than after it.
    if (game_->player_company->is_bankrupt) {
        show_refusal(ActionStatus::player_bankrupt);
        return;
    }
    if (game_->companies.size() >= size_t(GameLimits::MAX_COMPANIES)) {
        show_refusal(ActionStatus::company_limit);
        return;
    }
    const std::optional<SubsidiaryRequest> request =
        prompt_->found_subsidiary(this, game_->random(), game_->player_company->cash);
    if (!request)
        return;
    // The capital is tested against the cash of this moment, not the dialog's bound.
    FoundSubsidiaryAction found(*game_, *request);
    perform(found);
}
