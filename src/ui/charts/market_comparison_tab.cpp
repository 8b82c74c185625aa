#include "ui/charts/market_comparison_tab.h"

#include "model/game.h"
#include "stats/asset_composition.h"
#include "stats/asset_ranking.h"
#include "ui/charts/chart_column.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/share_pie_chart.h"

#include <QVBoxLayout>

MarketComparisonTab::MarketComparisonTab(const Game& game, QWidget* parent) : ChartTab(game, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QVBoxLayout* column = add_chart_column(layout, this);
    ranking_ = new RankingBarChart;
    composition_ = new SharePieChart;
    column->addWidget(ranking_, 3);
    column->addWidget(composition_, 2);
    update_graphs();
}

void MarketComparisonTab::update_graphs()
{
    const AssetRanking ranking(game().companies, game().player_company);
    ranking_->show_ranking(AssetRanking::title(), AssetRanking::axis_label(), ranking.bars());

    const AssetComposition composition(game().player_company);
    if (composition.empty())
        composition_->show_empty(AssetComposition::empty_text());
    else
        composition_->show_slices(composition.title(), composition.slices());
}
