#include "ui/game_screen.h"

#include "ui/analysis_tab.h"
#include "ui/industry_ranking_tab.h"
#include "ui/market_comparison_tab.h"

// The chart tabs, redrawn only while on show or when the game asks.

void GameScreen::refresh_market_tab()
{
    market_tab->update_graphs();
}

void GameScreen::refresh_industry_tab()
{
    industry_tab->update_graphs();
}

void GameScreen::refresh_analysis_tab()
{
    graph_tab->update_plot();
}
