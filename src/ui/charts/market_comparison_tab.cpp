/*
 * Stacks the companies' asset ranking, a line for the player's own rank and the make-up of the
 * player's assets in one scrolling column. update_graphs computes both results from the game at
 * each call and passes them to the widgets built once in the constructor.
 */
#include "ui/charts/market_comparison_tab.h"

#include "model/game.h"
#include "stats/asset_composition.h"
#include "stats/asset_ranking.h"
#include "ui/charts/chart_column.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/share_pie_chart.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MarketComparisonTab::MarketComparisonTab(const Game& game, QWidget* parent) : ChartTab(game, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QVBoxLayout* column = add_chart_column(layout, this);
    ranking_ = new RankingBarChart;
    composition_ = new SharePieChart;
    // Spare height is split 3 to 2 between ranking and composition; the label takes no share.
    column->addWidget(ranking_, 3);
    own_rank_ = new QLabel;
    own_rank_->setStyleSheet(u"color: #0d47a1; font-weight: bold; padding: 2px 8px;"_s);
    // Its line stays reserved, so the charts keep their heights when it comes and goes.
    QSizePolicy keep_place = own_rank_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    own_rank_->setSizePolicy(keep_place);
    column->addWidget(own_rank_);
    column->addWidget(composition_, 2);
    // Runs after the label has joined the column, since showing a label without a parent would
    // open it as a window.
    update_graphs();
}

void MarketComparisonTab::update_graphs()
{
    const AssetRanking ranking(game().companies, game().player_company);
    ranking_->show_ranking(AssetRanking::title(), AssetRanking::axis_label(), ranking.bars());
    // A rank equal to TOP still has its bar, so the label appears only from the next rank on.
    const bool below = ranking.player_rank() > AssetRanking::TOP;
    if (below && own_rank_->text() != ranking.player_rank_text())
        own_rank_->setText(ranking.player_rank_text());
    own_rank_->setVisible(below);

    const AssetComposition composition(game().player_company);
    if (composition.empty())
        composition_->show_empty(AssetComposition::empty_text());
    else
        composition_->show_slices(composition.title(), composition.slices());
}
