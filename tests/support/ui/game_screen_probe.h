/*
 * Gives tests one accessor for each page part they need, reached by walking from the screen to its
 * session, map panel, header, tabs or strips at the moment of the call. Nothing is cached, so a
 * probe shows the page as it is now. Members with a trailing underscore are read directly, so the
 * page's classes have to grant this class access. The free probe functions wrap whichever form of
 * screen a test holds, by reference, pointer or unique_ptr.
 */
#pragma once

#include "session/game_session.h"
#include "ui/cards/resources_tab.h"
#include "ui/cards/stock_tab.h"
#include "ui/map/build_palette.h"
#include "ui/map/map_panel.h"
#include "ui/pages/game_header.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/message_log.h"
#include "ui/widgets/money_strip.h"
#include "ui/pages/victory_strip.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/money_strip.h"

#include <memory>

// The parts of a game page, for tests: its clock, map, frame and cards, each by the name
// the page or its region keeps it under.
class GameScreenProbe {
public:
    // Keeps a reference and no copy, so the screen has to outlive the probe.
    explicit GameScreenProbe(GameScreen& screen) : screen_(screen) {}

    // Points at the session's own clock, so stopping or starting it here changes the game under
    // test.
    QTimer* timer() const { return &screen_.session_->clock(); }
    static int base_interval() { return GameSession::BASE_INTERVAL_MS; }
    const QString& current_speed_str() const { return screen_.session_->speed_word(); }
    // The map region.
    MapPanel* map_panel() const { return screen_.map_panel_; }
    double zoom_level() const { return map_panel()->zoom_level(); }
    static int base_tile_size() { return MapPanel::BASE_TILE_SIZE; }
    std::optional<FacilityKey> selected_build_key() const { return map_panel()->selected_facility(); }
    const QList<QList<MapTile*>>& tiles() const { return map_panel()->tiles(); }
    // The panel is itself the scroll area: this is the same object as map_panel(), seen through
    // its base class.
    QScrollArea* map_scroll() const { return map_panel(); }
    QWidget* map_widget() const { return map_panel()->map_widget(); }
    QGridLayout* map_layout() const { return map_panel()->map_layout(); }
    const QList<QPushButton*>& build_btns() const { return map_panel()->palette()->buttons(); }
    // The header.
    QLabel* lbl_date() const { return screen_.header_->lbl_date_; }
    QLabel* lbl_economy() const { return screen_.header_->lbl_economy_; }
    QPushButton* btn_save() const { return screen_.header_->btn_save_; }
    QPushButton* btn_load() const { return screen_.header_->btn_load_; }
    // The speed buttons are read by position: 0 is play, 1 is x2, 2 is x4 and 3 is x10. Reordering
    // that list would hand tests the wrong button with no compile error.
    QPushButton* btn_play() const { return screen_.header_->speed_buttons_[0]; }
    QPushButton* btn_pause() const { return screen_.header_->btn_pause_; }
    QPushButton* btn_x2() const { return screen_.header_->speed_buttons_[1]; }
    QPushButton* btn_x4() const { return screen_.header_->speed_buttons_[2]; }
    QPushButton* btn_x10() const { return screen_.header_->speed_buttons_[3]; }
    QPushButton* btn_title() const { return screen_.header_->btn_title_; }
    // The frame.
    QPushButton* btn_credits() const { return screen_.btn_credits_; }
    QLabel* lbl_help() const { return screen_.lbl_help_; }
    QLabel* lbl_keys() const { return screen_.lbl_keys_; }
    TerrainLegend* terrain_legend() const { return screen_.terrain_legend_; }
    MoneyStrip* lbl_player_status() const { return screen_.lbl_player_status_; }
    QPushButton* btn_rename() const { return screen_.btn_rename_; }
    QTabWidget* tabs() const { return screen_.tabs_; }
    // The stock tab.
    StockTab* stock_tab() const { return screen_.stock_tab_; }
    QComboBox* combo_sort() const { return stock_tab()->combo_sort(); }
    QPushButton* btn_subsidiary() const { return stock_tab()->btn_subsidiary(); }
    QWidget* cards_container() const { return stock_tab()->cards_container(); }
    QVBoxLayout* cards_layout() const { return stock_tab()->cards_layout(); }
    const QList<CompanyCard*>& company_cards() const { return stock_tab()->company_cards(); }
    // The resources tab.
    ResourcePanel* panel_power() const { return screen_.resources_tab_->panel_power(); }
    ResourcePanel* panel_water() const { return screen_.resources_tab_->panel_water(); }
    ResourcePanel* panel_food() const { return screen_.resources_tab_->panel_food(); }
    // The victory strip's labels, in the order of the victory table.
    VictoryStrip* victory_strip() const { return screen_.victory_strip_; }
    // Read by position as well, so a label inserted ahead of these shifts what the accessors
    // return.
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
    // The probe holds a non-const reference, hence the cast. Changing the page through it is
    // defined only if the screen object was not itself created const.
    return GameScreenProbe(const_cast<GameScreen&>(screen));
}
inline GameScreenProbe probe(GameScreen* screen)
{
    // Dereferenced at once, so the pointer must not be null.
    return GameScreenProbe(*screen);
}
inline GameScreenProbe probe(const std::unique_ptr<GameScreen>& screen)
{
    // Only borrows the page: the unique_ptr still owns it, and resetting it leaves the probe
    // dangling.
    return GameScreenProbe(*screen);
}
