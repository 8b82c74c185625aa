#pragma once

#include "session/game_session.h"
#include "ui/pages/game_header.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/message_log.h"
#include "ui/pages/victory_strip.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/money_strip.h"

#include <memory>

// The parts of a game page, for tests: its clock, map, frame and cards, each by the name
// the page keeps it under. Writable, so a test can set a state the page would reach.
class GameScreenProbe {
public:
    explicit GameScreenProbe(GameScreen& screen) : screen_(screen) {}

    QTimer* timer() const { return &screen_.session_->clock(); }
    static int base_interval() { return GameSession::BASE_INTERVAL_MS; }
    const QString& current_speed_str() const { return screen_.session_->speed_word(); }
    auto& zoom_level() const { return screen_.zoom_level; }
    auto& base_tile_size() const { return screen_.base_tile_size; }
    auto& selected_build_key() const { return screen_.selected_build_key; }
    auto& tiles() const { return screen_.tiles; }
    auto& map_scroll() const { return screen_.map_scroll; }
    auto& map_widget() const { return screen_.map_widget; }
    auto& map_layout() const { return screen_.map_layout; }
    QLabel* lbl_date() const { return screen_.header_->lbl_date; }
    QLabel* lbl_economy() const { return screen_.header_->lbl_economy; }
    QPushButton* btn_save() const { return screen_.header_->btn_save; }
    QPushButton* btn_load() const { return screen_.header_->btn_load; }
    QPushButton* btn_play() const { return screen_.header_->speed_buttons_[0]; }
    QPushButton* btn_pause() const { return screen_.header_->btn_pause; }
    QPushButton* btn_x2() const { return screen_.header_->speed_buttons_[1]; }
    QPushButton* btn_x4() const { return screen_.header_->speed_buttons_[2]; }
    QPushButton* btn_x10() const { return screen_.header_->speed_buttons_[3]; }
    QPushButton* btn_title() const { return screen_.header_->btn_title; }
    auto& btn_credits() const { return screen_.btn_credits; }
    auto& lbl_help() const { return screen_.lbl_help; }
    auto& lbl_keys() const { return screen_.lbl_keys; }
    auto& terrain_legend() const { return screen_.terrain_legend; }
    auto& lbl_player_status() const { return screen_.lbl_player_status; }
    auto& btn_rename() const { return screen_.btn_rename; }
    auto& tabs() const { return screen_.tabs; }
    auto& build_btns() const { return screen_.build_btns; }
    auto& combo_sort() const { return screen_.combo_sort; }
    auto& btn_subsidiary() const { return screen_.btn_subsidiary; }
    auto& cards_container() const { return screen_.cards_container; }
    auto& cards_layout() const { return screen_.cards_layout; }
    auto& company_cards() const { return screen_.company_cards; }
    auto& panel_power() const { return screen_.panel_power; }
    auto& panel_water() const { return screen_.panel_water; }
    auto& panel_food() const { return screen_.panel_food; }
    // The victory strip's labels, in the order of the victory table.
    QLabel* lbl_vic_assets() const { return screen_.victory_strip_->labels()[0]; }
    QLabel* lbl_vic_monopoly() const { return screen_.victory_strip_->labels()[1]; }
    QLabel* lbl_vic_industry() const { return screen_.victory_strip_->labels()[2]; }
    LogView* msg_log() const { return screen_.message_log_->view(); }

private:
    GameScreen& screen_;
};

inline GameScreenProbe probe(GameScreen& screen)
{
    return GameScreenProbe(screen);
}
// Helpers that only read a page take it as const; the probe reads it all the same.
inline GameScreenProbe probe(const GameScreen& screen)
{
    return GameScreenProbe(const_cast<GameScreen&>(screen));
}
inline GameScreenProbe probe(GameScreen* screen)
{
    return GameScreenProbe(*screen);
}
inline GameScreenProbe probe(const std::unique_ptr<GameScreen>& screen)
{
    return GameScreenProbe(*screen);
}
