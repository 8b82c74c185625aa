#include "ui/pages/game_screen.h"

#include "actions/action_flow.h"
#include "ui/cards/company_card.h"
#include "ui/map/map_panel.h"
#include "ui/map/map_tile.h"
#include "ui/map/placement_refusal.h"
#include "ui/widgets/floating_amount.h"
#include "ui/widgets/money_strip.h"

using namespace Qt::StringLiterals;

// What the player's actions and the month did to the money, shown where it happened.

void GameScreen::show_amount(const ActionOutcome& outcome)
{
    if (outcome.cash_change == 0)
        return;
    // Shown before the refresh, while the clicked tile or card still stands where it was.
    QWidget* place = nullptr;
    if (!outcome.changes.cells.isEmpty()) {
        const QPoint cell = outcome.changes.cells.first();
        place = map_panel_->tiles()[cell.x()][cell.y()];
    } else if (outcome.result.company) {
        for (CompanyCard* card : findChildren<CompanyCard*>()) {
            if (card->company() == outcome.result.company)
                place = card;
        }
    }
    if (!place || !place->isVisible())
        return;
    // Parented to the page: it deletes itself when it is done, so ×10 piles nothing up.
    new FloatingAmount(outcome.cash_change, place->mapTo(this, place->rect().center()), this);
}

void GameScreen::explain_refused_build(MapTile* tile)
{
    if (const std::optional<FacilityKey> chosen = map_panel_->selected_facility())
        show_status_notice(placement_refusal(*game_, *chosen, tile->x(), tile->y()),
                           u"#c62828"_s);
}

void GameScreen::show_status_notice(const QString& text, const QString& color)
{
    lbl_player_status_->show_notice(text, QColor(color));
}

void GameScreen::explain_month_events()
{
    Game* g = game_;
    connect(g, &Game::player_taxed, this, [this](Money tax) {
        show_status_notice(u"資産税 %1 を納めました (毎年12月に総資産の5%)"_s.arg(format_money(tax)),
                           u"#c62828"_s);
    });
    connect(g, &Game::player_holdings_sold, this, [this] {
        show_status_notice(u"資金がマイナスのため、保有株を自動売却しました"_s, u"#c62828"_s);
    });
    connect(g, &Game::player_buildings_sold, this, [this] {
        show_status_notice(u"資金がマイナスのため、建物を半値で緊急売却しました"_s, u"#e65100"_s);
    });
}
