#pragma once

#include "game_screen_probe.h"
#include "scripted_prompt.h"
#include "scripted_random.h"
#include "ui/pages/game_screen.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>

class CompanyCard;

// A game page on a plain, empty map, asking through a scripted prompt and drawing from a
// scripted random source (unscripted draws fall back to a fixed seed). Nothing drawn while
// the page was built stays in the random's record.
class PageFixture {
public:
    explicit PageFixture(Money player_cash = 2'000'000, const QString& player_name = QString());

    GameScreen& screen() { return *screen_; }
    Game& game() { return screen_->game(); }
    ScriptedPrompt& prompt() { return prompt_; }
    ScriptedRandom& random() { return *random_; }
    Company* player() { return game().player_company; }
    Company* company(int index) { return game().companies[size_t(index)].get(); }

    // Changes a cell by hand and shows it on its tile.
    void build(int x, int y, FacilityKey key, Company* owner, int level = 1);
    void set_terrain(int x, int y, TerrainType terrain);
    // Presses the palette button of `key`.
    void select(FacilityKey key);
    // Clicks the tile of row x, column y.
    void click(int x, int y);

    CompanyCard* card_of(const Company* company);
    // Presses a card's buy or sell button.
    void press_buy(const Company* company);
    void press_sell(const Company* company);

    // Every box shown so far as "kind title", e.g. "warn 資金不足".
    QStringList boxes() const;
    int log_lines() const;
    // The text of the last log line, date prefix included, and its colour.
    QString last_log() const;
    QColor last_log_color() const;

private:
    ScriptedPrompt prompt_;
    ScriptedRandom* random_ = nullptr; // owned by the game
    std::unique_ptr<GameScreen> screen_;
};
