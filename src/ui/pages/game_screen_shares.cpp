#include "ui/pages/game_screen.h"

#include "model/game_limits.h"
#include "actions/buy_lot_action.h"
#include "actions/found_subsidiary_action.h"
#include "actions/sell_holding_action.h"
#include "ui/cards/company_card.h"
#include "ui/prompts/create_subsidiary_dialog.h"
#include "ui/prompts/prompt.h"

#include <QPushButton>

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

void GameScreen::update_founding_hint()
{
    const Money least = CreateSubsidiaryDialog::MIN_CAPITAL;
    // The dialog still opens with too little cash; the tooltip says beforehand why OK fails.
    // Both texts are worded once: this runs every month.
    static const QString short_of_capital =
        u"資金が %1 に届かないため、子会社を設立できません (資本金は %1 から)"_s.arg(
            format_money(least));
    static const QString can_found =
        u"専門分野と資本金 (%1 から) を決めて子会社を設立します"_s.arg(format_money(least));
    const QString& tip = game_->player_company->cash < least ? short_of_capital : can_found;
    if (btn_subsidiary->toolTip() != tip)
        btn_subsidiary->setToolTip(tip);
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
    if (request)
        create_new_subsidiary(*request);
}

void GameScreen::create_new_subsidiary(const SubsidiaryRequest& request)
{
    // The capital is tested against the cash of this moment, not the dialog's bound.
    FoundSubsidiaryAction found(*game_, request);
    perform(found);
}
