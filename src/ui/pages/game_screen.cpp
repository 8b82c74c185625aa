#include "ui/pages/game_screen.h"

#include "session/game_session.h"

#include "save/log_html_sanitiser.h"
#include "actions/victory.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"

#include "ui/widgets/compact_tab_widget.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/group_title_style.h"
#include "ui/widgets/game_palette.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/money_strip.h"
#include "ui/map/map_tile.h"
#include "ui/prompts/message_box_prompt.h"
#include "ui/pages/music.h"
#include "ui/prompts/page_prompt.h"
#include "ui/pages/game_header.h"
#include "ui/pages/message_log.h"
#include "ui/pages/victory_strip.h"
#include "ui/cards/resource_panel.h"
#include "ui/widgets/restyle.h"
#include "ui/map/terrain_legend.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GameScreen::GameScreen(const QString& player_name, Money start_cash, QWidget* parent,
                       std::unique_ptr<Random> random, Prompt* prompt, Music* music)
    : QWidget(parent),
      session_(new GameSession(player_name, start_cash, std::move(random), this)),
      game_(&session_->game()),
      prompt_(prompt)
{
    if (!prompt_) {
        own_prompt_ = std::make_unique<MessageBoxPrompt>();
        prompt_ = own_prompt_.get();
    }
    // Every box goes through the page's own prompt, so leaving the page closes them all.
    page_prompt_ = std::make_unique<PagePrompt>(*prompt_);
    prompt_ = page_prompt_.get();

    group_title_style_ = new GroupTitleStyle;
    group_title_style_->setParent(this);
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    build_top_row(root);
    build_victory_group(root);
    build_log_group(root);
    connect_game();
    install_shortcuts();

    update_ui();
    update_zoom_visuals();
    session_->open_log(player_name, start_cash);

    if (music)
        music->play(u"bgm_game.mp3"_s, true);

    // Last, so adding the tabs drew no chart.
    connect(tabs, &QTabWidget::currentChanged, this, &GameScreen::on_tab_changed);
}

GameScreen::~GameScreen() = default;

void GameScreen::build_top_row(QVBoxLayout* root)
{
    auto* top_row = new QHBoxLayout;
    root->addLayout(top_row, 4);
    build_map(top_row);
    build_right_panel(top_row);
}

void GameScreen::build_right_panel(QHBoxLayout* top_row)
{
    auto* right = new QWidget(this);
    right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* panel = new QVBoxLayout(right);
    top_row->addWidget(right, 2);

    build_header(panel);

    btn_credits = new QPushButton(u"🎬 スタッフロール"_s, right);
    btn_credits->setStyleSheet(
        u"background-color: #ffd700; color: black; font-weight: bold; border-radius: 5px;"_s);
    // Its place stays reserved while hidden, so showing it moves nothing under the pointer.
    QSizePolicy keep_place = btn_credits->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    btn_credits->setSizePolicy(keep_place);
    btn_credits->hide();
    connect(btn_credits, &QPushButton::clicked, this, &GameScreen::request_credits);
    panel->addWidget(btn_credits);

    lbl_help = new QLabel(
        u"操作: [Z] 拡大 / [X] 縮小 | 青枠:自社 / 緑枠:子会社 / 他色枠:ライバル"_s, right);
    lbl_help->setStyleSheet(u"color: #333; font-weight: bold; font-size: 12px;"_s);
    lbl_help->setWordWrap(true);
    auto* help_row = new QHBoxLayout;
    help_row->addWidget(lbl_help, 1);
    terrain_legend = new TerrainLegend(right);
    help_row->addWidget(terrain_legend);
    panel->addLayout(help_row);

    lbl_keys = new QLabel(u"キー: [Space] 停止/再開 | [1] 再生 [2] x2 [3] x4 [4] x10 | "
                          u"[Ctrl+S] 保存 | [Ctrl+O] 読込"_s,
                          right);
    lbl_keys->setStyleSheet(u"color: #555; font-size: 12px;"_s);
    lbl_keys->setWordWrap(true);
    panel->addWidget(lbl_keys);

    auto* status_row = new QHBoxLayout;
    // The amounts stay whole; the company name, the player's own, is what gives way.
    lbl_player_status = new MoneyStrip(right);
    status_row->addWidget(lbl_player_status, 1);
    btn_rename = new QPushButton(u"✎ 社名変更"_s, right);
    btn_rename->setFixedSize(100, 30);
    connect(btn_rename, &QPushButton::clicked, this, &GameScreen::rename_player_company);
    status_row->addWidget(btn_rename);
    panel->addLayout(status_row);

    build_tabs(panel);
}

void GameScreen::build_header(QVBoxLayout* panel)
{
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
    tabs = new CompactTabWidget(this);

    auto* build_tab = new QWidget(tabs);
    create_build_ui(new QVBoxLayout(build_tab));
    tabs->addTab(build_tab, u"🏗️ 建設"_s);
    tabs->addTab(build_stock_tab(), u"📈 会社四季報・株式"_s);

    tabs->addTab(new MarketComparisonTab(game(), tabs), u"📊 市場比較"_s);
    tabs->addTab(new IndustryRankingTab(game(), tabs), u"📊 産業別シェア"_s);
    tabs->addTab(build_resources_tab(), u"⚡ 資源・インフラ"_s);
    tabs->addTab(new AnalysisTab(game(), tabs), u"📈 経営分析"_s);

    // ⚡ is also in the text faces, which would draw it in black and white.
    tabs->tabBar()->setFont(emoji_fallback_font(tabs->tabBar()->font()));
    // On a narrow panel every tab stays in view, the others shortened to their emoji, with
    // the full title on hover.
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideRight);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabToolTip(i, tabs->tabText(i));

    panel->addWidget(tabs);
}

QWidget* GameScreen::build_stock_tab()
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(u"並び替え:"_s, page));
    combo_sort = new QComboBox(page);
    combo_sort->addItems({u"名前順"_s, u"株価 高い順"_s, u"株価 低い順"_s, u"上昇率 高い順"_s,
                          u"上昇率 低い順"_s});
    // Connected after the entries are in, so filling the box sorts nothing.
    connect(combo_sort, &QComboBox::currentIndexChanged, this, [this] { apply_sort(); });
    header->addWidget(combo_sort);
    header->addStretch();
    btn_subsidiary = new QPushButton(u"✨ 子会社設立"_s, page);
    // Its tooltip keeps the page's tooltip look, not the button's white on green.
    btn_subsidiary->setStyleSheet(
        u"QPushButton { background-color: #4caf50; color: white; font-weight: bold; }"_s
        + game_tooltip_rule());
    connect(btn_subsidiary, &QPushButton::clicked, this, &GameScreen::create_subsidiary_dialog);
    header->addWidget(btn_subsidiary);
    layout->addLayout(header);

    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cards_container = new QWidget;
    cards_layout = new QVBoxLayout(cards_container);
    cards_layout->setContentsMargins(0, 0, 0, 0);
    cards_layout->setSpacing(10);
    cards_layout->addStretch();
    scroll->setWidget(cards_container);
    layout->addWidget(scroll);

    create_company_cards();
    return page;
}

QWidget* GameScreen::build_resources_tab()
{
    auto* page = new QWidget(tabs);
    auto* layout = new QHBoxLayout(page);
    // Three tables side by side in a third of a 1366 px screen: every pixel is theirs.
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    panel_power = new ResourcePanel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s, page);
    panel_water = new ResourcePanel(u"水"_s, u"💧"_s, u"#039be5"_s, page);
    panel_food = new ResourcePanel(u"食料"_s, u"🌾"_s, u"#7cb342"_s, page);
    layout->addWidget(panel_power);
    layout->addWidget(panel_water);
    layout->addWidget(panel_food);
    return page;
}

void GameScreen::build_victory_group(QVBoxLayout* root)
{
    victory_strip_ = new VictoryStrip(group_title_style_, this);
    root->addWidget(victory_strip_, 0);
}

void GameScreen::build_log_group(QVBoxLayout* root)
{
    message_log_ = new MessageLog(group_title_style_, this);
    root->addWidget(message_log_, 1);
}

void GameScreen::update_ui()
{
    const Company& player = *game_->player_company;
    lbl_player_status->show_figures(player.name, player.cash, player.total_assets,
                                    player.monthly_profit);

    const std::array<ResourcePanel*, RESOURCE_COUNT> panels = {panel_power, panel_water, panel_food};
    for (Resource r : RESOURCES) {
        const auto i = size_t(r);
        const double unit_price = game_->market_price(r);
        const ResourceRecord& rec = player.res(r);
        panels[i]->update_data(rec.prod, rec.cons, rec.net, rec.trade_pl, unit_price);
    }

    update_cards();
    update_victory_progress();
    update_founding_hint();
}

void GameScreen::update_header()
{
    header_->show_clock(game_->year, game_->month, session_->speed_word(), game_->economy_factor);
}

void GameScreen::add_log(const QString& text, const QString& color)
{
    message_log_->add_line(game_->year, game_->month, text, color);
}

void GameScreen::on_tab_changed(int index)
{
    // Charts are drawn only on show; a hidden one is redrawn when it comes into view.
    if (auto* charts = qobject_cast<ChartTab*>(tabs->widget(index)))
        charts->refresh();
}

void GameScreen::refresh_shown_chart()
{
    on_tab_changed(tabs->currentIndex());
}

void GameScreen::confirm_return_title()
{
    if (ask_to_end_game())
        emit return_title_signal();
    else
        set_speed(1.0);
}
