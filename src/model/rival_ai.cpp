#include "model/game.h"

void Game::ai_logic(Company&) {}
