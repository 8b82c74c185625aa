/*
 * Builds a whole game around a scripted random source, then cuts it down to one company on bare
 * land. Tests add rivals, buildings and terrain by hand afterwards. revalue_all comes after such
 * changes, to bring the companies' valuations up to date.
 */
#include "game_fixture.h"

using namespace Qt::StringLiterals;

GameFixture::GameFixture(Money player_cash)
{
    auto random = std::make_unique<ScriptedRandom>(7);
    // The pointer is taken before the move, which leaves `random` empty.
    random_ = random.get();
    game_ = std::make_unique<Game>(u"プレイヤー商事"_s, player_cash, std::move(random));
    game_->companies.resize(1);
    for (Cell& cell : game_->cells()) {
        cell.terrain = TerrainType::PLAIN;
        cell.set_facility(std::nullopt, nullptr);
    }
    random_->clear_calls();
}

Company& GameFixture::add_rival(Money cash, const QString& name)
{
    // A throwaway source takes the constructor's draws, so the game's script and record stay
    // untouched.
    Random unused(1);
    const int n = int(game_->companies.size());
    auto company = std::make_unique<Company>(name.isEmpty() ? u"Rival %1"_s.arg(n) : name,
                                             RIVAL_COLORS[size_t(n % 20)], unused);
    company->cash = cash;
    company->update_assets_and_stock();
    return *game_->add_company(std::move(company));
}

void GameFixture::build(int x, int y, FacilityKey key, Company* owner, int level)
{
    game_->cell(x, y).set_facility(key, owner, level);
}

void GameFixture::set_terrain(int x, int y, TerrainType terrain)
{
    game_->cell(x, y).terrain = terrain;
}

void GameFixture::script_calm_economy(double move)
{
    random_->then_real(-0.05, 0.05, move);
}

void GameFixture::revalue_all()
{
    for (auto& c : game_->companies)
        c->update_assets_and_stock();
}
