#include "model/game.h"

void Game::auto_sell_stocks(Company&) {}
void Game::emergency_liquidation(Company&) {}
void Game::bankrupt_company(Company&) {}
