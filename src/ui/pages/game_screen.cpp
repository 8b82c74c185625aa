/*
 * Builds the page of a running game and keeps its regions showing the game's state. The
 * constructor creates the session, settles which prompt is used, builds the regions from top to
 * bottom, connects them and only then fills them with figures. Clicks in the header, map and stock
 * tab arrive as signals and end in methods of this class, which act on the session or the game.
 * Changes go back to the regions through update_ui, update_header and add_log, which read the game
 * afresh at each call. Charts are refreshed separately, and only the one in view.
 */
#include "ui/pages/game_screen.h"

#include "session/game_session.h"

#include "ui/cards/resources_tab.h"
#include "ui/cards/stock_tab.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/chart_tab.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/map/build_palette.h"
#include "ui/map/map_panel.h"
#include "ui/map/map_tile.h"
#include "ui/map/terrain_legend.h"
#include "ui/pages/game_header.h"
#include "ui/pages/message_log.h"
#include "ui/pages/music.h"
#include "ui/pages/victory_strip.h"
#include "ui/prompts/message_box_prompt.h"
#include "ui/prompts/page_prompt.h"
#include "ui/widgets/compact_tab_widget.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/group_title_style.h"
#include "ui/widgets/money_strip.h"
#include "ui/widgets/wrapped_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The session comes before game_, which points into it; the members are declared in that order
// too, and that order decides initialization.
GameScreen::GameScreen(const QString& player_name, Money start_cash, QWidget* parent,
                       std::unique_ptr<Random> random, Prompt* prompt, Music* music)
    : QWidget(parent),
      session_(new GameSession(player_name, start_cash, std::move(random), this)),
      game_(&session_->game()),
      prompt_(prompt)
{
    // A prompt passed in stays the caller's and must outlive the page; the default one is owned
    // here.
    if (!prompt_) {
        own_prompt_ = std::make_unique<MessageBoxPrompt>();
        prompt_ = own_prompt_.get();
    }
    // Every box goes through the page's own prompt, so leaving the page closes them all.
    page_prompt_ = std::make_unique<PagePrompt>(*prompt_);
    // The wrapper is made from the chosen prompt before prompt_ is turned to the wrapper itself.
    // Swapping the two steps would bind it to nothing.
    prompt_ = page_prompt_.get();

    // Created before the victory strip and the log, which both take it, and owned by the page.
    group_title_style_ = new GroupTitleStyle;
    group_title_style_->setParent(this);
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    build_top_row(root);
    victory_strip_ = new VictoryStrip(group_title_style_, this);
    root->addWidget(victory_strip_, 0);
    message_log_ = new MessageLog(group_title_style_, this);
    root->addWidget(message_log_, 1);
    connect_game();
    install_shortcuts();

    // Needs every region in place, since it writes to the status line, the resources and stock
    // tabs and the victory strip without null checks.
    update_ui();
    update_zoom_visuals();
    session_->open_log(player_name, start_cash);

    if (music)
        music->play(u"bgm_game.mp3"_s, true);

    // Last, so adding the tabs drew no chart.
    connect(tabs_, &QTabWidget::currentChanged, this, &GameScreen::on_tab_changed);
}

// Defined here because the header only forward-declares the prompt classes, and the unique
// pointers need their full types to delete them.
GameScreen::~GameScreen() = default;

void GameScreen::build_top_row(QVBoxLayout* root)
{
    auto* top_row = new QHBoxLayout;
    // Spare height is shared 4 to 1 between this row and the log; the strip, at 0, takes none of
    // it.
    root->addLayout(top_row, 4);
    // Must come before the right panel, whose first tab is this map panel's palette.
    map_panel_ = new MapPanel(*game_, this);
    connect(map_panel_, &MapPanel::tile_clicked, this, &GameScreen::on_tile_clicked);
    top_row->addWidget(map_panel_, 4);
    build_right_panel(top_row);
}

void GameScreen::build_right_panel(QHBoxLayout* top_row)
{
    auto* right = new QWidget(this);
    // The width hint is ignored, so long texts don't widen this side. The stretches of 4 and 2
    // decide instead, giving it about a third: some 455 px of 1366.
    right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* panel = new QVBoxLayout(right);
    top_row->addWidget(right, 2);

    build_header(panel);

    btn_credits_ = new QPushButton(u"🎬 スタッフロール"_s, right);
    btn_credits_->setStyleSheet(
        u"background-color: #ffd700; color: black; font-weight: bold; border-radius: 5px;"_s);
    // Its place stays reserved while hidden, so showing it moves nothing under the pointer.
    QSizePolicy keep_place = btn_credits_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    btn_credits_->setSizePolicy(keep_place);
    btn_credits_->hide();
    connect(btn_credits_, &QPushButton::clicked, this, &GameScreen::request_credits);
    panel->addWidget(btn_credits_);

    lbl_help_ = new WrappedLabel(
        u"操作: [Z] 拡大 / [X] 縮小 | 青枠:自社 / 緑枠:子会社 / 他色枠:ライバル"_s, right);
    lbl_help_->setStyleSheet(u"color: #333; font-weight: bold; font-size: 12px;"_s);
    auto* help_row = new QHBoxLayout;
    help_row->addWidget(lbl_help_, 1);
    terrain_legend_ = new TerrainLegend(right);
    help_row->addWidget(terrain_legend_);
    panel->addLayout(help_row);

    lbl_keys_ = new WrappedLabel(u"キー: [Space] 停止/再開 | [1] 再生 [2] x2 [3] x4 [4] x10 | "
                           u"[Ctrl+S] 保存 | [Ctrl+O] 読込"_s,
                           right);
    lbl_keys_->setStyleSheet(u"color: #555; font-size: 12px;"_s);
    panel->addWidget(lbl_keys_);

    auto* status_row = new QHBoxLayout;
    // The amounts stay whole; the company name, the player's own, is what gives way.
    lbl_player_status_ = new MoneyStrip(right);
    status_row->addWidget(lbl_player_status_, 1);
    btn_rename_ = new QPushButton(u"✎ 社名変更"_s, right);
    btn_rename_->setFixedSize(100, 30);
    connect(btn_rename_, &QPushButton::clicked, this, &GameScreen::rename_player_company);
    status_row->addWidget(btn_rename_);
    panel->addLayout(status_row);

    build_tabs(panel);
}

void GameScreen::build_header(QVBoxLayout* panel)
{
    // The header only reports clicks; saving, loading, leaving and the clock are handled by the
    // page's own methods.
    header_ = new GameHeader(game_->year, game_->month, this);
    connect(header_, &GameHeader::save_clicked, this, [this] { save_game(); });
    connect(header_, &GameHeader::load_clicked, this, [this] { load_game(); });
    connect(header_, &GameHeader::title_clicked, this, [this] { confirm_return_title(); });
    connect(header_, &GameHeader::pause_clicked, this, [this] { stop_game(); });
    connect(header_, &GameHeader::speed_clicked, this, [this](double factor) { set_speed(factor); });
    panel->addWidget(header_);
}

void GameScreen::build_tabs(QVBoxLayout* panel)
{
    tabs_ = new CompactTabWidget(this);

    // The palette moves into the tab widget, but the map panel still answers for it:
    // on_tile_clicked asks the panel which facility is selected.
    tabs_->addTab(map_panel_->palette(), u"🏗️ 建設"_s);
    map_panel_->palette()->show();

    stock_tab_ = new StockTab(*game_, tabs_);
    connect(stock_tab_, &StockTab::buy_requested, this, &GameScreen::buy_stock);
    connect(stock_tab_, &StockTab::sell_requested, this, &GameScreen::sell_subsidiary);
    connect(stock_tab_, &StockTab::founding_requested, this, &GameScreen::create_subsidiary_dialog);
    tabs_->addTab(stock_tab_, u"📈 会社四季報・株式"_s);

    tabs_->addTab(new MarketComparisonTab(game(), tabs_), u"📊 市場比較"_s);
    tabs_->addTab(new IndustryRankingTab(game(), tabs_), u"📊 産業別シェア"_s);
    resources_tab_ = new ResourcesTab(tabs_);
    tabs_->addTab(resources_tab_, u"⚡ 資源・インフラ"_s);
    tabs_->addTab(new AnalysisTab(game(), tabs_), u"📈 経営分析"_s);

    // ⚡ is also in the text faces, which would draw it in black and white.
    tabs_->tabBar()->setFont(emoji_fallback_font(tabs_->tabBar()->font()));
    // On a narrow panel every tab stays in view, the others shortened to their emoji, with
    // the full title on hover.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideRight);
    // Runs after the last addTab, as a tab added later would get no tooltip.
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabToolTip(i, tabs_->tabText(i));

    panel->addWidget(tabs_);
}

// Leaves out the date line and the charts: update_header and refresh_shown_chart cover those, and
// refresh_after calls the latter itself.
void GameScreen::update_ui()
{
    const Company& player = *game_->player_company;
    lbl_player_status_->show_figures(player.name, player.cash, player.total_assets,
                                     player.monthly_profit);
    resources_tab_->show_player(*game_);
    stock_tab_->update_cards();
    victory_strip_->show_progress(*game_);
    stock_tab_->update_founding_hint();
}

void GameScreen::update_header()
{
    header_->show_clock(game_->year, game_->month, session_->speed_word(), game_->economy_factor);
}

// The line carries the game's date at the moment of the call, so one written after the month has
// advanced shows the new month.
void GameScreen::add_log(const QString& text, const QString& color)
{
    message_log_->add_line(game_->year, game_->month, text, color);
}

// Tabs that hold no chart fail the cast and are left alone, as does an index of -1, for which
// there is no widget.
void GameScreen::on_tab_changed(int index)
{
    // Charts are drawn only on show; a hidden one is redrawn when it comes into view.
    if (auto* charts = qobject_cast<ChartTab*>(tabs_->widget(index)))
        charts->refresh();
}

// Needed when data changes under an open chart, since currentChanged fires only on a switch of
// tabs.
void GameScreen::refresh_shown_chart()
{
    on_tab_changed(tabs_->currentIndex());
}

// Asking stops the clock. A No starts it at normal speed, whatever it ran at before and even if it
// was paused; a Yes leaves it stopped and only signals.
void GameScreen::confirm_return_title()
{
    if (ask_to_end_game())
        emit title_requested();
    else
        set_speed(1.0);
}
