/*
 * Shows one industry's sales as a ranking and as market shares, for the industry chosen in a combo
 * box. Both a new choice and a refresh lead to update_graphs, which computes the sales anew from
 * the game's companies and feeds both charts from that one result.
 */
#include "ui/charts/industry_ranking_tab.h"

#include "model/game.h"
#include "stats/industry_sales.h"
#include "ui/charts/chart_column.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/share_pie_chart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

IndustryRankingTab::IndustryRankingTab(const Game& game, QWidget* parent) : ChartTab(game, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"対象産業:"_s, this));
    combo_ind = new QComboBox(this);
    // Filled before it is connected, so filling it draws nothing.
    combo_ind->addItems(industries_by_code_point());
    row->addWidget(combo_ind);
    row->addStretch();
    layout->addLayout(row);

    QVBoxLayout* charts = add_chart_column(layout, this);
    // Made without parents; adding them to the column hands them to the scrolling content.
    ranking_ = new RankingBarChart;
    shares_ = new SharePieChart;
    charts->addWidget(ranking_, 1);
    charts->addWidget(shares_, 1);

    connect(combo_ind, &QComboBox::currentIndexChanged, this, [this] { update_graphs(); });
    update_graphs();
}

void IndustryRankingTab::update_graphs()
{
    // The entry's text itself selects the industry.
    const IndustrySales sales(game().companies, combo_ind->currentText());
    ranking_->show_ranking(sales.bar_title(), IndustrySales::axis_label(), sales.bars());
    // Shares need a total above zero, so without sales the pie gives way to a notice while the
    // ranking is still updated.
    if (sales.market_size() > 0)
        shares_->show_slices(sales.pie_title(), sales.slices());
    else
        shares_->show_empty(IndustrySales::empty_text());
}
