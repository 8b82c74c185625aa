#pragma once

#include <QWidget>

class Company;
class HistoryLineChart;
class ProfitStackChart;
class QRadioButton;
class QStackedWidget;

// The player's finished years: assets and sales as lines, or profit by facility kind as
// stacked bars.
class AnalysisTab : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisTab(Company* player_company, QWidget* parent = nullptr);

    // Re-pointed after a load.
    Company* player_company;
    QRadioButton* rb_assets = nullptr;
    QRadioButton* rb_profit = nullptr;

    void update_plot();

    HistoryLineChart* line_chart() const { return lines_; }
    ProfitStackChart* stack_chart() const { return stacks_; }
    // The chart on show.
    QWidget* current_chart() const;

private:
    QStackedWidget* pages_ = nullptr;
    HistoryLineChart* lines_ = nullptr;
    ProfitStackChart* stacks_ = nullptr;
};
