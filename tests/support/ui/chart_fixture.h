#pragma once

// A game some years old, for the chart tabs: the player, rivals (one of them bankrupt),
// the player's subsidiaries, holdings, this year's sales by kind and a history of
// finished years with gains and losses. Header-only so the benchmarks share it.

#include "model/catalogue.h"
#include "model/company.h"
#include "model/game.h"
#include "model/random.h"

#include <memory>
#include <vector>

// A game without companies or buildings, for tests that fill its list themselves.
inline std::unique_ptr<Game> empty_game()
{
    auto game = std::make_unique<Game>(QString(), 0, std::make_unique<Random>(1));
    for (Cell& cell : game->cells())
        cell.set_facility(std::nullopt, nullptr);
    game->companies.clear();
    game->player_company = nullptr;
    return game;
}

struct ChartFixture {
    std::unique_ptr<Game> game = empty_game();
    // The game's own list; the game lives on the heap, so the list stays put when the
    // fixture is moved.
    std::vector<std::unique_ptr<Company>>& companies = game->companies;
    Company* player = nullptr;

    // Moves every figure a little, as a month of play would.
    void next_month(Random& random)
    {
        for (auto& company : companies) {
            if (company->is_bankrupt)
                continue;
            company->cash += random.integer(-400'000, 600'000);
            for (Money& sales : company->current_year_sales_by_type) {
                if (sales > 0 || random.real01() < 0.05)
                    sales += random.integer(0, 200'000);
            }
        }
        for (auto& company : companies)
            company->update_assets_and_stock();
    }
};

inline ChartFixture make_chart_fixture(int company_count = 22, int years = 4, quint64 seed = 7)
{
    Random random(seed);
    ChartFixture fixture;
    auto& list = fixture.companies;

    auto player = std::make_unique<Company>(QStringLiteral("株式会社Velk"),
                                            QStringLiteral("#2196f3"), random, true);
    fixture.player = player.get();
    fixture.game->player_company = player.get();
    list.push_back(std::move(player));
    for (int i = 1; i < company_count; ++i) {
        const bool rival = i < 20;
        const QString name = rival ? COMPANY_NAMES[size_t(i - 1)]
                                   : QStringLiteral("Velkサブ%1").arg(i - 19);
        const QString color = rival ? RIVAL_COLORS[size_t(i - 1)] : QStringLiteral("#a0b0c0");
        auto company = std::make_unique<Company>(name, color, random);
        if (!rival)
            company->parent_company = fixture.player;
        list.push_back(std::move(company));
    }

    const int first_year = START_YEAR;
    for (auto& company : list) {
        Company& c = *company;
        const int scale = c.is_player ? 3 : 1;
        c.cash = random.integer(500'000, 20'000'000) * scale;
        c.building_assets = random.integer(0, 40'000'000) * scale;
        for (Money& sales : c.current_year_sales_by_type)
            sales = random.real01() < 0.5 ? 0 : random.integer(50'000, 4'000'000) * scale;
        Money assets = c.cash;
        for (int y = 0; y < years; ++y) {
            YearRecord record{first_year + y, assets, random.integer(1'000'000, 30'000'000), {}};
            for (Money& profit : record.profit_by_type)
                profit = random.real01() < 0.3 ? 0 : random.integer(-800'000, 2'500'000);
            // A kind the company never had, so the stacked chart leaves one out.
            record.profit_by_type[size_t(index_of(FacilityKey::aquaculture))] = 0;
            c.history.push_back(record);
            assets = assets * 11 / 10 + random.integer(0, 5'000'000);
        }
    }

    // Holdings: a few rivals, one of which goes bankrupt; the subsidiaries.
    Company& p = *fixture.player;
    for (int i : {3, 6, 9}) {
        if (i >= company_count)
            continue;
        p.portfolio.set(list[size_t(i)].get(), 100 * i);
        list[size_t(i)]->owned_shares.set(&p, 100 * i);
    }
    for (auto& company : list) {
        if (company->parent_company == &p) {
            p.portfolio.set(company.get(), 600);
            company->owned_shares.set(&p, 600);
        }
    }
    if (company_count > 6) {
        Company& gone = *list[6];
        gone.is_bankrupt = true;
        gone.name += QStringLiteral("(倒産)");
        gone.color = QStringLiteral("#999");
        gone.current_year_sales_by_type = {};
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& company : list)
            company->update_assets_and_stock();
    }
    return fixture;
}
