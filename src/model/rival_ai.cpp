#include "model/game.h"

#include <QDebug>
#include <algorithm>
#include <utility>

namespace {
constexpr double UPGRADE_CHANCE = 0.3;
constexpr double UPGRADE_PRICE_RATE = 0.8;
constexpr double SPECIALTY_PRICE_RATE = 0.8;
constexpr double SOLAR_CHANCE = 0.6; // else wind, for a power shortage
constexpr double FARM_CHANCE = 0.6;  // else aquaculture, for a food shortage
constexpr double SPECIALTY_CHANCE = 0.7;
constexpr int NEED_TRIES = 10;
constexpr int RANDOM_TRIES = 5;

// Random-build candidates per terrain, in catalogue order, looked up once; a facility the
// catalogue keeps from random builds is only ever built for a shortage.
struct RandomCandidates {
    std::vector<FacilityKey> on[TERRAIN_COUNT];

    RandomCandidates()
    {
        for (int t = 0; t < TERRAIN_COUNT; ++t) {
            for (FacilityKey key : FACILITY_KEYS) {
                if (facility(key).built_at_random && facility_allowed_on(key, TerrainType(t)))
                    on[t].push_back(key);
            }
        }
    }
};

const RandomCandidates& random_candidates()
{
    static const RandomCandidates table;
    return table;
}

Money build_price(const Company& company, FacilityKey key)
{
    const Money cost = facility(key).cost;
    return company.specialty == key ? money_trunc(double(cost) * SPECIALTY_PRICE_RATE) : cost;
}
}

void Game::ai_logic(Company& company)
{
    if (company.cash < AI_MIN_CASH)
        return;
    if (try_upgrade(company))
        return;
    if (const auto target = needed_facility(company))
        build_for_need(company, *target);
    else
        build_at_random(company);
}

bool Game::try_upgrade(Company& company)
{
    if (random_->real01() >= UPGRADE_CHANCE)
        return false;
    const int count = collect_upgradable(company);
    if (count == 0)
        return false;
    // The same draw as a choice from a list of `count`.
    const int chosen = upgradable_[size_t(random_->integer(0, count - 1))];
    census_.touch(chosen);
    Cell& cell = cells_[size_t(chosen)];
    const Money price = money_trunc(double(facility(*cell.facility_key).cost)
                                    * double(cell.level + 1) * UPGRADE_PRICE_RATE);
    if (company.cash <= price)
        return false;
    pay(company, price);
    ++cell.level;
    emit cell_changed(cell.x, cell.y);
    return true;
}

int Game::collect_upgradable(const Company& company)
{
    // Room for the whole map, written through a plain pointer: a push_back would reload the
    // list and the map after every cell.
    if (upgradable_.size() < cells_.size())
        upgradable_.resize(cells_.size());
    int* const first = upgradable_.data();
    int* out = first;
    const Cell* const map = cells_.data();
    auto upgradable = [&company](const Cell& cell) {
        return cell.owner == &company && cell.facility_key && cell.level < MAX_LEVEL;
    };
    const OwnerIndex& index = census_.index();
    const int slot = index.valid() ? index.slot(&company) : -1;
    if (slot < 0) {
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (upgradable(map[i]))
                *out++ = int(i);
        }
        return int(out - first);
    }
    // Only this company's cells, still in map order; filtered again because other cells
    // may have changed since the facility pass. Every cell is written and only an
    // upgradable one kept: which cells pass follows no pattern a branch could learn.
    for (const int i : index.cells_of(slot)) {
        *out = i;
        out += upgradable(map[size_t(i)]) ? 1 : 0;
    }
    const int count = int(out - first);
#ifndef NDEBUG
    // Debug builds check the index against the whole map and trust the map.
    std::vector<int> scanned;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (upgradable(map[i]))
            scanned.push_back(int(i));
    }
    if (!std::equal(scanned.begin(), scanned.end(), first, out)) {
        qWarning("owner index disagrees with the map for %s", qUtf8Printable(company.name));
        std::copy(scanned.begin(), scanned.end(), first);
        return int(scanned.size());
    }
#endif
    return count;
}

std::optional<FacilityKey> Game::needed_facility(Company& company)
{
    if (company.res(Resource::power).net < 0)
        return random_->real01() < SOLAR_CHANCE ? FacilityKey::solar : FacilityKey::wind;
    if (company.res(Resource::water).net < 0)
        return FacilityKey::waterworks;
    if (company.res(Resource::food).net < 0)
        return random_->real01() < FARM_CHANCE ? FacilityKey::farm : FacilityKey::aquaculture;
    return std::nullopt;
}

void Game::build_for_need(Company& company, FacilityKey target)
{
    const Money price = build_price(company, target);
    if (company.cash < price)
        return;
    for (int attempt = 0; attempt < NEED_TRIES; ++attempt) {
        const int x = int(random_->integer(0, ROWS - 1));
        const int y = int(random_->integer(0, COLS - 1));
        if (std::as_const(*this).cell(x, y).has_facility() || !can_place(target, x, y))
            continue;
        build(company, x, y, target, price);
        return;
    }
}

void Game::build_at_random(Company& company)
{
    const RandomCandidates& table = random_candidates();
    for (int attempt = 0; attempt < RANDOM_TRIES; ++attempt) {
        const int x = int(random_->integer(0, ROWS - 1));
        const int y = int(random_->integer(0, COLS - 1));
        const Cell& tile = std::as_const(*this).cell(x, y);
        if (tile.has_facility())
            continue;
        const std::vector<FacilityKey>& candidates = table.on[int(tile.terrain)];
        const bool specialty_fits =
            company.specialty
            && std::find(candidates.begin(), candidates.end(), *company.specialty)
                != candidates.end();
        FacilityKey chosen;
        if (specialty_fits && random_->real01() < SPECIALTY_CHANCE)
            chosen = *company.specialty;
        else
            chosen = random_->choice(candidates);
        const Money price = build_price(company, chosen);
        if (company.cash >= price) {
            build(company, x, y, chosen, price);
            return;
        }
    }
}

void Game::build(Company& company, int x, int y, FacilityKey key, Money price)
{
    pay(company, price);
    cell(x, y).set_facility(key, &company);
    emit cell_changed(x, y);
}
