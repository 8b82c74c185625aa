#include "ui/pages/game_screen.h"

#include "ui/cards/stock_tab.h"

// The company cards live on the stock tab; the page rebuilds them when companies change.

void GameScreen::create_company_cards()
{
    stock_tab_->create_company_cards();
}
