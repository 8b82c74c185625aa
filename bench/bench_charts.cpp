#include "bench.h"
#include "../tests/support/ui/chart_fixture.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int RUNS = 200;
constexpr double BUDGET_MS = 3;

// A refresh as the player sees it: the month's figures move, the tab redraws its charts
// and the event loop lays them out and paints them.
double time_refresh(QWidget& tab, ChartFixture& game, const std::function<void()>& refresh)
{
    tab.resize(600, 800);
    tab.show();
    QApplication::processEvents();
    Random random(11);
    for (int i = 0; i < 10; ++i) {
        refresh();
        QApplication::processEvents();
    }
    return median_time(
        RUNS,
        [&] {
            game.next_month(random);
            refresh();
            QApplication::processEvents();
            tab.repaint();
        },
        u"ms"_s);
}

std::vector<BenchFigure> chart_figures()
{
    std::vector<BenchFigure> out;
    {
        ChartFixture game = make_chart_fixture(60, 10, 5);
        MarketComparisonTab tab(*game.game);
        out.push_back({u"market_tab_refresh"_s,
                       time_refresh(tab, game, [&] { tab.refresh(); }), u"ms"_s, BUDGET_MS});
    }
    {
        ChartFixture game = make_chart_fixture(60, 10, 6);
        IndustryRankingTab tab(*game.game);
        tab.combo_ind->setCurrentText(u"エネルギー"_s);
        out.push_back({u"industry_tab_refresh"_s,
                       time_refresh(tab, game, [&] { tab.refresh(); }), u"ms"_s, BUDGET_MS});
    }
    {
        ChartFixture game = make_chart_fixture(60, 10, 7);
        AnalysisTab tab(*game.game);
        tab.rb_profit->setChecked(true);
        // The history changes only at a year end; here it changes at every refresh, and
        // the mode switches every tenth, to time the chart drawn anew.
        Random random(12);
        int count = 0;
        auto refresh = [&] {
            for (YearRecord& record : game.player->history) {
                record.assets += random.integer(-100'000, 100'000);
                for (Money& profit : record.profit_by_type)
                    profit = profit == 0 ? 0 : profit + random.integer(-50'000, 50'000);
            }
            if (++count % 10 == 0)
                (tab.rb_assets->isChecked() ? tab.rb_profit : tab.rb_assets)->setChecked(true);
            else
                tab.refresh();
        };
        out.push_back({u"analysis_tab_refresh"_s, time_refresh(tab, game, refresh), u"ms"_s,
                       BUDGET_MS});
    }
    return out;
}

const BenchRegistration registration("charts", chart_figures);
}
