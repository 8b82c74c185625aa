/*
 * Shows one company history through two charts kept in a stack, with a pair of radio buttons
 * choosing the page. The constructor builds both charts once; after that every button change and
 * every refresh goes through update_plot, which builds a new history from the player's company,
 * brings the chosen page forward and hands it either the data or the empty text.
 */
#include "ui/charts/analysis_tab.h"

#include "model/game.h"
#include "stats/company_history.h"
#include "ui/charts/chart_column.h"
#include "ui/charts/history_line_chart.h"
#include "ui/charts/profit_stack_chart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AnalysisTab::AnalysisTab(const Game& game, QWidget* parent) : ChartTab(game, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"グラフ切替:"_s, this));
    rb_assets = new QRadioButton(u"資産・売上推移"_s, this);
    rb_profit = new QRadioButton(u"業種別損益 (積み上げ)"_s, this);
    row->addWidget(rb_assets);
    row->addWidget(rb_profit);
    row->addStretch();
    layout->addLayout(row);

    // One chart per mode; the mode buttons choose which one is on show.
    pages_ = new QStackedWidget(this);
    lines_ = new HistoryLineChart(pages_);
    stacks_ = new ProfitStackChart(pages_);
    pages_->addWidget(lines_);
    pages_->addWidget(stacks_);
    add_chart_column(layout, this)->addWidget(pages_, 1);

    // Chosen before the buttons are connected, so choosing draws nothing.
    rb_assets->setChecked(true);
    connect(rb_assets, &QRadioButton::toggled, this, [this] { update_plot(); });
    // Radio buttons under one parent exclude each other, so one switch toggles both and
    // update_plot runs for each; it reads only rb_profit.
    connect(rb_profit, &QRadioButton::toggled, this, [this] { update_plot(); });
    update_plot();
}

QWidget* AnalysisTab::current_chart() const
{
    return pages_->currentWidget();
}

void AnalysisTab::update_plot()
{
    const CompanyHistory history(game().player_company);
    const bool stacked = rb_profit->isChecked();
    // The two chart types share no implicit common pointer type, so one side is cast to QWidget.
    pages_->setCurrentWidget(stacked ? static_cast<QWidget*>(stacks_) : lines_);
    // Only the page on show is updated; the other catches up when its button is chosen.
    if (history.empty()) {
        if (stacked)
            stacks_->show_empty(CompanyHistory::empty_text());
        else
            lines_->show_empty(CompanyHistory::empty_text());
    } else if (stacked) {
        stacks_->show_history(history);
    } else {
        lines_->show_history(history);
    }
}
