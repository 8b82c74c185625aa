#pragma once

#include "model/game.h"
#include "scripted_random.h"

#include <QString>
#include <memory>

// A game with a scripted random source, cut down to what a test needs: a plain map
// without buildings and only the player's company, to which rivals are added by hand
// with exact cash. Nothing drawn while setting it up stays in the random's record.
class GameFixture {
public:
    explicit GameFixture(Money player_cash = 2'000'000);

    Game& game() { return *game_; }
    ScriptedRandom& random() { return *random_; }
    Company& player() { return *game_->player_company; }

    // Appends a computer-run company with exactly this cash (no draw from the game).
    Company& add_rival(Money cash, const QString& name = QString());
    // Puts a building on a cell by hand.
    void build(int x, int y, FacilityKey key, Company* owner, int level = 1);
    void set_terrain(int x, int y, TerrainType terrain);
    // Scripts the month's economy draw so the factor stays where it is.
    void script_calm_economy(double move = 0.0);
    // Valuation as the monthly step leaves it, for companies set up by hand.
    void revalue_all();

private:
    ScriptedRandom* random_ = nullptr; // owned by the game
    std::unique_ptr<Game> game_;
};
