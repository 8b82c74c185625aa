#pragma once

// A long run of chart-tab refreshes over changing games, shared by the tab tests (which
// compare what a tab holds before and after) and the benchmarks (which weigh the memory
// ten thousand refreshes leave behind). Header-only, like the chart fixture.

#include "chart_fixture.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <memory>

class ChartSoak {
public:
    enum class Tab { market, industry, analysis };

    // Two games of different sizes and a run of changes that add and drop bars, kinds,
    // years and empty states as refreshes go by; a third game, never changed, to compare
    // the charts in the same state before and after.
    explicit ChartSoak(Tab tab)
    {
        if (tab == Tab::market) {
            auto* market = new MarketComparisonTab(*stage_);
            widget_.reset(market);
            refresh_ = [this, market](int i) {
                ChartFixture& game = i % 7 < 4 ? big_ : small_;
                game.next_month(random_);
                if (i % 5 == 0)
                    game.player->cash = -game.player->cash;
                on_stage(game, game.player, [market] { market->refresh(); });
            };
            settle_ = [this, market] {
                on_stage(still_, still_.player, [market] { market->refresh(); });
            };
        } else if (tab == Tab::industry) {
            auto* industry = new IndustryRankingTab(*stage_);
            widget_.reset(industry);
            refresh_ = [this, industry](int i) {
                ChartFixture& game = i % 7 < 4 ? big_ : small_;
                game.next_month(random_);
                if (i % 11 == 0) {
                    for (auto& c : game.companies)
                        c->current_year_sales_by_type = {};
                }
                on_stage(game, game.player, [industry, i] {
                    if (i % 3 == 0)
                        industry->combo_ind->setCurrentIndex(i / 3 % industry->combo_ind->count());
                    else
                        industry->refresh();
                });
            };
            settle_ = [this, industry] {
                on_stage(still_, still_.player, [industry] {
                    industry->combo_ind->setCurrentIndex(1);
                    industry->refresh();
                });
            };
        } else {
            auto* analysis = new AnalysisTab(*stage_);
            widget_.reset(analysis);
            refresh_ = [this, analysis](int i) {
                ChartFixture& game = i % 7 < 4 ? big_ : small_;
                Company& player = *game.player;
                if (i % 13 == 0)
                    std::rotate(player.history.begin(), player.history.begin() + 1,
                                player.history.end());
                on_stage(game, i % 19 == 0 ? &fresh_ : &player, [analysis, i] {
                    if (i % 17 == 0)
                        (analysis->rb_assets->isChecked() ? analysis->rb_profit
                                                          : analysis->rb_assets)
                            ->setChecked(true);
                    else
                        analysis->refresh();
                });
            };
            settle_ = [this, analysis] {
                on_stage(still_, still_.player, [analysis] {
                    analysis->rb_profit->setChecked(true);
                    analysis->rb_assets->setChecked(true);
                });
            };
        }
        // Not shown, to keep long runs quick: the charts still update and lay themselves
        // out through the event loop, only painting is left out.
        widget_->resize(600, 800);
    }
    ChartSoak(const ChartSoak&) = delete;
    ChartSoak& operator=(const ChartSoak&) = delete;

    QWidget& widget() { return *widget_; }

    // Refreshes numbered first..last, each followed by the event loop.
    void run(int first, int last)
    {
        for (int i = first; i <= last; ++i) {
            refresh_(i);
            QCoreApplication::processEvents();
        }
    }

    // Draws the unchanged game, so two settled states can be compared; a hidden chart
    // lays out its axis labels only when drawn.
    void settle()
    {
        settle_();
        QCoreApplication::processEvents();
        widget_->grab();
    }

private:
    // The tab reads one game, as on the page; each fixture lends it its companies and a
    // player for a refresh, as a load would.
    void on_stage(ChartFixture& game, Company* player, const std::function<void()>& draw)
    {
        std::swap(stage_->companies, game.companies);
        stage_->player_company = player;
        draw();
        std::swap(stage_->companies, game.companies);
        stage_->player_company = nullptr;
    }

    ChartFixture big_ = make_chart_fixture(30, 10, 3);
    ChartFixture small_ = make_chart_fixture(8, 2, 4);
    ChartFixture still_ = make_chart_fixture(22, 5, 5);
    Random random_{9};
    std::unique_ptr<Game> stage_ = empty_game();
    Company fresh_; // a player without a history, for the analysis tab
    std::unique_ptr<QWidget> widget_;
    std::function<void(int)> refresh_;
    std::function<void()> settle_;
};
