#include "ui/pages/game_screen.h"

#include "ui/prompts/page_prompt.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

void GameScreen::set_speed(double factor)
{
    // A question answered after the page was left may still ask to resume.
    if (page_prompt_->left())
        return;
    timer->stop();
    timer->start(int(base_interval / factor));
    current_speed_str = factor > 1 ? u"x"_s + QString::number(int(factor)) : u"再生"_s;
    resume_speed_ = factor;
    show_active_speed(factor);
    update_header();
}

void GameScreen::stop_game()
{
    timer->stop();
    current_speed_str = u"停止"_s;
    show_active_speed(0.0);
    update_header();
}

void GameScreen::show_active_speed(double factor)
{
    const std::pair<double, QPushButton*> buttons[] = {
        {0.0, btn_pause}, {1.0, btn_play}, {2.0, btn_x2}, {4.0, btn_x4}, {10.0, btn_x10}};
    for (const auto& [speed, button] : buttons)
        button->setChecked(speed == factor);
}

void GameScreen::process_month()
{
    // The map is not frozen for the step: nothing paints before the step returns to the
    // event loop, and unfreezing it would queue a repaint of all 1,600 tiles instead of
    // the few the month changed (a 33 ms frame against 16).
    game_->process_month();
    update_ui(); // the victory strip with it
    update_header();
    refresh_shown_chart();
    check_victory();
}

// The core reports what happened; the page refreshes what shows it.
void GameScreen::connect_game()
{
    Game* g = game_.get();
    connect(g, &Game::log_message, this,
            [this](const QString& text, const QString& color) { add_log(text, color); });
    connect(g, &Game::cell_changed, this, [this](int x, int y) { refresh_tile(x, y); });
    connect(g, &Game::map_changed, this, &GameScreen::update_zoom_visuals);
    // Forced sales and the year's end happen inside the monthly step, which redraws the
    // chart on show when it is done.
    connect(g, &Game::player_holdings_sold, this, &GameScreen::update_ui);
    connect(g, &Game::player_buildings_sold, this, &GameScreen::update_ui);
    connect(g, &Game::player_bankrupt, this, &GameScreen::on_player_bankrupt);
}

void GameScreen::on_player_bankrupt()
{
    stop_game();
    emit game_over_signal(u"GAME OVER"_s,
                          u"資金が尽き、会社が倒産しました...\n再起をかけて出直しましょう。"_s,
                          game_->player_company, 0, {});
}
