#pragma once

#include "model/game.h"
#include "actions/action_changes.h"
#include "actions/action_flow.h"
#include "actions/action_messages.h"
#include "actions/subsidiary_request.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class CompanyCard;
class EmptyTileTips;
class GameHeader;
class GameSession;
class MessageLog;
class MoneyStrip;
class MapTile;
class Music;
class GroupTitleStyle;
class PagePrompt;
class PlayerAction;
class Prompt;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class ResourcePanel;
class TerrainLegend;
class VictoryStrip;

// The page of a running game. Its session runs the game, the clock and the files; the page
// keeps the names it is known by, calls the core, then asks, warns or refreshes.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    // `random` and `prompt` are for tests and tools; by default the game seeds itself
    // from the system and asks through real message boxes. The game's music starts on
    // `music`; without one the page is silent.
    GameScreen(const QString& player_name, Money start_cash, QWidget* parent = nullptr,
               std::unique_ptr<Random> random = nullptr, Prompt* prompt = nullptr,
               Music* music = nullptr);
    ~GameScreen() override;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    GameSession& session() { return *session_; }
    Prompt& prompt() { return *prompt_; }

    // --- the clock ---
    // Stops the clock and starts it again at base_interval / factor; a left page's clock
    // stays stopped.
    void set_speed(double factor);
    void stop_game();
    // Space: a running clock stops; a stopped one runs again at the speed it last ran.
    void toggle_pause();
    // One tick of the clock: the monthly step, the refreshes of the page, the victory check.
    void process_month();

    // --- the map ---
    // Tile edge and icon size at the current zoom.
    int tile_size() const;
    int tile_font_size() const;
    // Refreshes one tile at the current zoom, after its cell changed.
    void refresh_tile(MapTile* tile);
    void refresh_tile(int x, int y);
    void update_zoom_visuals();
    void change_zoom(double delta);
    // Dims the empty tiles whose ground does not take the palette's facility.
    void update_build_hints();

    // --- the player's map actions ---
    // Builds with the palette's facility, or offers an upgrade or a takeover.
    void on_tile_clicked(MapTile* tile);
    // Offers to raise one of the player's buildings by a level.
    void try_upgrade(MapTile* tile);
    // Offers to buy somebody else's (or an ownerless) building by force.
    void try_hostile_takeover(MapTile* tile);

    // --- the frame ---
    // Status line, resource panels, company cards, victory progress and founding hint.
    void update_ui();
    // Date with clock speed, and the economy word.
    void update_header();
    // One dated line in the message log; `text` is plain text.
    void add_log(const QString& text, const QString& color = QStringLiteral("black"));
    void on_tab_changed(int index);
    void confirm_return_title();
    // Stops the clock and asks whether to end the running game (No is the default).
    bool ask_to_end_game();
    // The page is left for another: every box it has open is closed as answered No, no
    // further box opens and the clock never starts again.
    void leave();
    // The window is asked to close: stops the clock and asks. No resumes the game.
    bool confirm_quit();
    void rename_player_company();
    void create_build_ui(QVBoxLayout* layout);
    void select_build(FacilityKey key, QPushButton* btn);

    // --- the company cards ---
    // Rebuilds the card list in the order of the chosen sort entry, the player's first.
    void create_company_cards();
    void apply_sort();

    // --- share trading and subsidiaries ---
    void buy_stock(Company* target);
    void sell_subsidiary(Company* target);
    void create_subsidiary_dialog();
    // The founding button's tooltip, telling when the cash is below the least capital.
    void update_founding_hint();
    void create_new_subsidiary(const SubsidiaryRequest& request);

    // --- places kept for victory and files ---
    void update_victory_progress();
    void check_victory();
    void request_credits();
    void save_game();
    void load_game();

signals:
    void game_over_signal(const QString& title, const QString& message, Company* player_company,
                          int building_count, const QList<Company*>& subsidiaries);
    void return_title_signal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests look at the parts of the page through this probe.
    friend class GameScreenProbe;

    // The map.
    double zoom_level = 1.0;
    int base_tile_size = 50;
    std::optional<FacilityKey> selected_build_key;
    QList<QList<MapTile*>> tiles; // tiles[row][column]

    QScrollArea* map_scroll = nullptr;
    QWidget* map_widget = nullptr;
    QGridLayout* map_layout = nullptr;
    EmptyTileTips* empty_tile_tips_ = nullptr;

    // The frame.
    GameHeader* header_ = nullptr;
    QPushButton* btn_credits = nullptr;
    QLabel* lbl_help = nullptr;
    QLabel* lbl_keys = nullptr;
    TerrainLegend* terrain_legend = nullptr;
    MoneyStrip* lbl_player_status = nullptr;
    QPushButton* btn_rename = nullptr;
    QTabWidget* tabs = nullptr;
    QList<QPushButton*> build_btns;
    QComboBox* combo_sort = nullptr;
    QPushButton* btn_subsidiary = nullptr;
    QWidget* cards_container = nullptr;
    QVBoxLayout* cards_layout = nullptr;
    QList<CompanyCard*> company_cards;
    ResourcePanel* panel_power = nullptr;
    ResourcePanel* panel_water = nullptr;
    ResourcePanel* panel_food = nullptr;
    MessageLog* message_log_ = nullptr;

    void build_top_row(QVBoxLayout* root);
    void build_map(QHBoxLayout* top_row);
    void build_right_panel(QHBoxLayout* top_row);
    void build_header(QVBoxLayout* panel);
    void install_shortcuts();
    // No key acts while a box is open or a text field has the focus.
    bool keys_blocked() const;
    void build_tabs(QVBoxLayout* panel);
    QWidget* build_stock_tab();
    QWidget* build_resources_tab();
    void build_victory_group(QVBoxLayout* root);
    void build_log_group(QVBoxLayout* root);
    void connect_game();
    void on_month_ended();
    void on_speed_changed(double factor);
    void on_victory(const QString& title, const QString& message);
    void on_game_over();

    // Runs one player action through the shared flow, asking through the prompt.
    ActionOutcome perform(PlayerAction& action);
    void refresh_after(const ActionChanges& changes);

    // Boxes and log lines worded by the rules.
    bool ask(const Notice& question);
    void show_notice(const Notice& notice);
    // The box explaining a refusal; silent refusals show nothing.
    void show_refusal(ActionStatus status);
    void write_log(const LogLine& line);

    // Feedback where it happened: the amount over the tile or card, reasons in the status line.
    void show_amount(const ActionOutcome& outcome);
    void explain_refused_build(MapTile* tile);
    void show_status_notice(const QString& text, const QString& color);
    // The tax and the forced sales of a month say why in the status line too.
    void explain_month_events();

    // Company cards refresh inside update_ui; chart tabs redraw on show.
    void update_cards();
    void refresh_shown_chart();

    GameSession* session_ = nullptr;
    Game* game_ = nullptr; // the session's
    std::unique_ptr<Prompt> own_prompt_;
    std::unique_ptr<PagePrompt> page_prompt_;
    VictoryStrip* victory_strip_ = nullptr;
    GroupTitleStyle* group_title_style_ = nullptr;
    Prompt* prompt_ = nullptr;
};
