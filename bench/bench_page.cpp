#include "bench.h"
#include "../tests/support/ui/game_screen_probe.h"

#include "model/company.h"
#include "ui/pages/game_screen.h"
#include "ui/map/map_tile.h"
#include "ui/charts/market_comparison_tab.h"

#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr double MONTH_BUDGET_MS = 2;
constexpr double MEMORY_BUDGET_MB = 100;

// A page with 60 companies and every cell built where its terrain allows.
std::unique_ptr<GameScreen> full_page()
{
    auto screen = std::make_unique<GameScreen>(u"ベンチ社"_s, 10'000'000, nullptr,
                                               std::make_unique<Random>(2025));
    Game& game = screen->game();
    for (int i = 0; int(game.companies.size()) < 60; ++i) {
        auto sub = std::make_unique<Company>(u"子会社%1"_s.arg(i), u"#4caf50"_s, game.random());
        sub->parent_company = game.player_company;
        game.add_company(std::move(sub));
    }
    for (int x = 0; x < Game::ROWS; ++x) {
        for (int y = 0; y < Game::COLS; ++y) {
            Cell& cell = game.cell(x, y);
            for (int k = 0; k < FACILITY_COUNT; ++k) {
                const FacilityKey key = FACILITY_KEYS[size_t((x + y + k) % FACILITY_COUNT)];
                if (!facility_allowed_on(key, cell.terrain))
                    continue;
                if (key == FacilityKey::waterworks &&
                    !game.check_adjacency(x, y, TerrainType::WATER))
                    continue;
                cell.set_facility(key, game.companies[size_t((x * 40 + y) % 60)].get(),
                                  (x * y) % 3 + 1);
                break;
            }
        }
    }
    screen->update_zoom_visuals();
    // One card per company, as the list stands after a founding.
    screen->create_company_cards();
    return screen;
}

std::vector<BenchFigure> page_figures()
{
    std::vector<BenchFigure> figures;

    // Construction alone; the pages are released outside the timing.
    std::vector<std::unique_ptr<GameScreen>> built;
    const double new_page = median_time(7, [&] {
        built.push_back(std::make_unique<GameScreen>(u"ベンチ社"_s, 2'000'000, nullptr,
                                                     std::make_unique<Random>(1)));
    }, u"ms"_s);
    built.clear();
    figures.push_back({u"new_game_page"_s, new_page, u"ms"_s, 250});

    auto screen = full_page();
    screen->resize(1600, 900);
    screen->show();
    QApplication::processEvents();

    // Every press moves between two sizes, so every tile is resized and recomposed.
    double delta = 0.2;
    const double zoom = median_time(21, [&] {
        screen->change_zoom(delta);
        delta = -delta;
    }, u"ms"_s);
    figures.push_back({u"zoom_change"_s, zoom, u"ms"_s, 30});
    QApplication::processEvents();

    // One month at x10 as the player sees it: the step, the page's refreshes, sixty tiles
    // changed by the rivals' turns, then the relayout and repaint that follow.
    screen->set_speed(10.0);
    probe(screen).timer()->stop();
    Game& game = screen->game();
    int turn = 0;
    auto month_with_changes = [&] {
        screen->process_month();
        for (int i = 0; i < 60; ++i) {
            const int x = (turn * 7 + i) % 40;
            const int y = (turn * 13 + i * 3) % 40;
            Cell& cell = game.cell(x, y);
            if (cell.facility_key) {
                cell.level = cell.level % 3 + 1;
                emit game.cell_changed(x, y);
            }
        }
        ++turn;
        QApplication::processEvents();
    };
    const double month = median_time(21, month_with_changes, u"ms"_s);
    figures.push_back({u"month_x10"_s, month, u"ms"_s, MONTH_BUDGET_MS});

    // The same month with the busiest chart tab on show: the step also redraws it.
    probe(screen).tabs()->setCurrentWidget(screen->findChild<MarketComparisonTab*>());
    QApplication::processEvents();
    const double charted = median_time(21, [&] {
        screen->process_month();
        QApplication::processEvents();
    }, u"ms"_s);
    figures.push_back({u"month_x10_market_tab"_s, charted, u"ms"_s, 3.5});

    // The same month in build mode, on the palette tab: a third of the map cleared, and the
    // empty tiles that cannot take a forestry dimmed.
    probe(screen).tabs()->setCurrentIndex(0);
    for (int x = 0; x < Game::ROWS; ++x) {
        for (int y = 0; y < Game::COLS; ++y) {
            if ((x + y) % 3 == 0) {
                game.cell(x, y).set_facility(std::nullopt, nullptr);
                screen->refresh_tile(x, y);
            }
        }
    }
    probe(screen).build_btns()[index_of(FacilityKey::forestry)]->click();
    QApplication::processEvents();
    const double build_mode = median_time(21, month_with_changes, u"ms"_s);
    figures.push_back({u"month_x10_build_mode"_s, build_mode, u"ms"_s, MONTH_BUDGET_MS});
    return figures;
}

// Plays `months` months at x10 on a page of 1600 x 900 and gives what the process holds.
double memory_after_months(GameScreen& screen, int months)
{
    screen.resize(1600, 900);
    screen.show();
    QApplication::processEvents();
    screen.set_speed(10.0);
    probe(&screen).timer()->stop();
    for (int month = 0; month < months; ++month) {
        screen.process_month();
        QApplication::processEvents();
    }
    return resident_memory_mb();
}

// The full game, two years in.
double memory_full_game()
{
    return memory_after_months(*full_page(), 24);
}

// Fifty years of an ordinary game: the log, the histories and the map as they stand
// after a long game.
double memory_after_50_years()
{
    GameScreen screen(u"ベンチ社"_s, 2'000'000, nullptr, std::make_unique<Random>(50));
    return memory_after_months(screen, 600);
}

const BenchRegistration registration("page", page_figures);
const SoloRegistration full_game("resident_memory_game", memory_full_game);
const SoloRegistration fifty_years("resident_memory_after_50_years", memory_after_50_years);
// Each memory row in a process of its own, so that what the other groups allocated and the
// allocator kept does not count.
const BenchRegistration memory("memory", [] {
    return std::vector<BenchFigure>{
        {u"resident_memory_game"_s, measure_in_own_process("resident_memory_game"), u"MB"_s,
         MEMORY_BUDGET_MB},
        {u"resident_memory_after_50_years"_s,
         measure_in_own_process("resident_memory_after_50_years"), u"MB"_s, MEMORY_BUDGET_MB}};
});

} // namespace
