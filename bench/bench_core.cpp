/*
 * Times the game model on its own, with no page around it. Two figures come out: one monthly step
 * on a full map of sixty companies, and 1,200 months in a row from a new game. Both go through
 * median_prepared, whose untimed preparation puts the state right before each sample. The group
 * runs when main calls the function registered at the bottom.
 */
#include "bench.h"

#include "model/game.h"

#include <QElapsedTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int COMPANIES = 60;

// Median in `unit` of `runs` timings of `work`, each after an untimed `prepare`.
template <typename Prepare, typename Work>
double median_prepared(int runs, Prepare prepare, Work work, double ns_per_unit)
{
    std::vector<qint64> ns;
    ns.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        work();
        ns.push_back(t.nsecsElapsed());
    }
    // Once sorted, the middle sample is the median: index 1000 of 2001, index 4 of 9. This needs
    // at least one run, as an empty list has no middle.
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / ns_per_unit;
}

// Sixty companies and every cell built where its terrain allows, owners dealt in turn.
std::unique_ptr<Game> full_map_game()
{
    auto game = std::make_unique<Game>(u"ベンチ"_s, 50'000'000, std::make_unique<Random>(2025));
    // Counts from the companies the constructor already made, so the total comes to sixty however
    // many those are.
    for (int i = int(game->companies.size()); i < COMPANIES; ++i) {
        auto company = std::make_unique<Company>(u"子会社%1"_s.arg(i), u"#4caf50"_s, game->random(),
                                                 false, FACILITY_KEYS[size_t(i % FACILITY_COUNT)]);
        company->parent_company = game->player_company;
        game->add_company(std::move(company));
    }
    int n = 0;
    for (Cell& cell : game->cells()) {
        std::vector<FacilityKey> fits;
        for (FacilityKey key : FACILITY_KEYS) {
            if (!facility_allowed_on(key, cell.terrain))
                continue;
            if (key == FacilityKey::waterworks
                && !game->check_adjacency(cell.x, cell.y, TerrainType::WATER))
                continue;
            fits.push_back(key);
        }
        // The counter n deals out facility, owner and level together: cell 61 goes to company 1 at
        // level 1 + 61 % 3 = 2. Each terrain must allow at least one facility, because the size of
        // the list is the divisor.
        cell.set_facility(fits[size_t(n) % fits.size()], game->companies[size_t(n % COMPANIES)].get(),
                          1 + n % 3);
        ++n;
    }
    Company& player = *game->player_company;
    for (int i = 1; i < COMPANIES; i += 7) {
        Company& target = *game->companies[size_t(i)];
        // A holding is written on both sides, in the holder's portfolio and in the target's owned
        // shares, with the same number. Keep the two equal.
        player.portfolio.set(&target, 100);
        target.owned_shares.set(&player, 100);
    }
    return game;
}

std::vector<BenchFigure> core_figures()
{
    std::vector<BenchFigure> out;

    auto game = full_map_game();
    for (int i = 0; i < 24; ++i)
        game->process_month(); // warm up: a June and a December pass too
    // Every company back in funds before each step, so none drops out and each acts.
    auto refill = [&game] {
        for (auto& c : game->companies) {
            c->cash = 50'000'000;
            c->bankruptcy_count = 0;
        }
    };
    // All 2001 steps run on the same game, so it grows older from sample to sample; only cash and
    // bankruptcy counts are put back.
    out.push_back({u"monthly_step"_s,
                   median_prepared(2001, refill, [&game] { game->process_month(); }, 1e3),
                   u"us"_s, 12});

    std::unique_ptr<Game> fresh;
    quint64 seed = 1;
    auto new_game = [&] {
        // Seeds 1 to 9 give each run its own repeatable game. The assignment also frees the
        // previous game here, outside the timing.
        fresh = std::make_unique<Game>(u"ベンチ"_s, 10'000'000, std::make_unique<Random>(seed++));
    };
    auto hundred_years = [&] {
        for (int m = 0; m < 1200; ++m)
            fresh->process_month();
    };
    out.push_back({u"months_1200_headless"_s, median_prepared(9, new_game, hundred_years, 1e6),
                   u"ms"_s, 100});
    return out;
}

const BenchRegistration registration("core", core_figures);
}
