#include "ui/game_screen.h"

// The chart tabs, redrawn only while on show or when the game asks.

void GameScreen::refresh_market_tab() {}

void GameScreen::refresh_industry_tab() {}

void GameScreen::refresh_analysis_tab() {}
