#pragma once

#include "model/game.h"
#include "actions/action_changes.h"
#include "actions/action_flow.h"
#include "actions/action_messages.h"
#include "actions/subsidiary_request.h"

#include <QList>
#include <QWidget>
#include <memory>

class GameHeader;
class GameSession;
class GroupTitleStyle;
class MapPanel;
class MapTile;
class MessageLog;
class MoneyStrip;
class Music;
class PagePrompt;
class PlayerAction;
class Prompt;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class ResourcesTab;
class StockTab;
class TerrainLegend;
class VictoryStrip;

// The page of a running game. It builds its regions (header, map, stock tab, victory strip,
// log), wires them to its session, and runs what the player asks for: it asks, acts through
// the shared action flow, then warns or refreshes. Each region only shows and signals.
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

    // --- the map (its region does the work) ---
    int tile_size() const;
    void refresh_tile(int x, int y);
    void update_zoom_visuals();
    // About the centre of the map's view.
    void change_zoom(double delta);

    // --- the player's map actions ---
    // Builds with the palette's facility, or offers an upgrade or a takeover.
    void on_tile_clicked(MapTile* tile);

    // --- the frame ---
    // Status line, resource panels, company cards, victory progress and founding hint.
    void update_ui();
    // Date with clock speed, and the economy word.
    void update_header();
    // One dated line in the message log; `text` is plain text.
    void add_log(const QString& text, const QString& color = QStringLiteral("black"));
    void confirm_return_title();
    // Stops the clock and asks whether to end the running game (No is the default).
    bool ask_to_end_game();
    // The page is left for another: every box it has open is closed as answered No, no
    // further box opens and the clock never starts again.
    void leave();
    // The window is asked to close: stops the clock and asks. No resumes the game.
    bool confirm_quit();
    void rename_player_company();

    // --- the company cards, share trading and subsidiaries ---
    // Rebuilds the card list in the order of the chosen sort entry, the player's first.
    void create_company_cards();
    void buy_stock(Company* target);
    void sell_subsidiary(Company* target);
    void create_subsidiary_dialog();

    // --- victory and files ---
    void request_credits();
    void save_game();
    void load_game();

signals:
    void game_ended(const QString& title, const QString& message, Company* player_company,
                    int building_count, const QList<Company*>& subsidiaries);
    void title_requested();

protected:
    // Z and X zoom the map about the centre of its view.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests look at the parts of the page through this probe.
    friend class GameScreenProbe;

    void build_top_row(QVBoxLayout* root);
    void build_right_panel(QHBoxLayout* top_row);
    void build_header(QVBoxLayout* panel);
    void build_tabs(QVBoxLayout* panel);
    void install_shortcuts();
    // No key acts while a box is open or a text field has the focus.
    bool keys_blocked() const;
    void connect_game();
    void on_month_ended();
    void on_speed_changed(double factor);
    void on_victory(const QString& title, const QString& message);
    void on_game_over();
    void on_tab_changed(int index);
    // Chart tabs redraw only on show.
    void refresh_shown_chart();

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

    GameSession* session_ = nullptr;
    Game* game_ = nullptr; // the session's
    std::unique_ptr<Prompt> own_prompt_;
    std::unique_ptr<PagePrompt> page_prompt_;
    Prompt* prompt_ = nullptr;
    GroupTitleStyle* group_title_style_ = nullptr;

    // The regions.
    GameHeader* header_ = nullptr;
    MapPanel* map_panel_ = nullptr;
    StockTab* stock_tab_ = nullptr;
    ResourcesTab* resources_tab_ = nullptr;
    VictoryStrip* victory_strip_ = nullptr;
    MessageLog* message_log_ = nullptr;

    // The frame around them.
    QPushButton* btn_credits_ = nullptr;
    QLabel* lbl_help_ = nullptr;
    QLabel* lbl_keys_ = nullptr;
    TerrainLegend* terrain_legend_ = nullptr;
    MoneyStrip* lbl_player_status_ = nullptr;
    QPushButton* btn_rename_ = nullptr;
    QTabWidget* tabs_ = nullptr;
};
