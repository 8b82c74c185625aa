#pragma once

#include "ui/charts/chart_tab.h"

class HistoryLineChart;
class ProfitStackChart;
class QRadioButton;
class QStackedWidget;

// The player's finished years: assets and sales as lines, or profit by facility kind as
// stacked bars.
class AnalysisTab : public ChartTab {
    Q_OBJECT
public:
    explicit AnalysisTab(const Game& game, QWidget* parent = nullptr);

    QRadioButton* rb_assets = nullptr;
    QRadioButton* rb_profit = nullptr;

    void update_plot();
    void refresh() override { update_plot(); }

    HistoryLineChart* line_chart() const { return lines_; }
    ProfitStackChart* stack_chart() const { return stacks_; }
    // The chart on show.
    QWidget* current_chart() const;

private:
    QStackedWidget* pages_ = nullptr;
    HistoryLineChart* lines_ = nullptr;
    ProfitStackChart* stacks_ = nullptr;
};
