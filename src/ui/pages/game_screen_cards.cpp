#include "ui/pages/game_screen.h"

#include "stats/card_order.h"
#include "ui/cards/company_card.h"

#include <QComboBox>
#include <QLayoutItem>
#include <QVBoxLayout>

// The company cards of the stock tab.

void GameScreen::create_company_cards()
{
    // Every card goes; the trailing stretch stays.
    for (int i = cards_layout->count() - 1; i >= 0; --i) {
        if (!cards_layout->itemAt(i)->widget())
            continue;
        QLayoutItem* item = cards_layout->takeAt(i);
        delete item->widget();
        delete item;
    }
    company_cards.clear();

    const std::vector<Company*> order =
        card_order(game_->companies, game_->player_company, combo_sort->currentText());
    for (Company* company : order) {
        auto* card = new CompanyCard(company, game_->player_company, cards_container);
        connect(card, &CompanyCard::buy_requested, this, &GameScreen::buy_stock);
        connect(card, &CompanyCard::sell_requested, this, &GameScreen::sell_subsidiary);
        cards_layout->insertWidget(int(company_cards.size()), card);
        company_cards.append(card);
    }
}

void GameScreen::apply_sort()
{
    create_company_cards();
}

void GameScreen::update_cards()
{
    for (CompanyCard* card : company_cards)
        card->update_display();
}
