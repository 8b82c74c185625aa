#include "ui/pages/game_screen.h"

#include "session/game_session.h"
#include "ui/pages/game_header.h"
#include "ui/prompts/page_prompt.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

void GameScreen::set_speed(double factor)
{
    // A question answered after the page was left may still ask to resume.
    if (page_prompt_->left())
        return;
    session_->set_speed(factor);
}

void GameScreen::stop_game()
{
    session_->stop();
}

void GameScreen::on_speed_changed(double factor)
{
    header_->show_active_speed(factor);
    update_header();
}

void GameScreen::process_month()
{
    // The map is not frozen for the step: nothing paints before the step returns to the
    // event loop, and unfreezing it would queue a repaint of all 1,600 tiles instead of
    // the few the month changed (a 33 ms frame against 16).
    session_->step_month();
}

void GameScreen::on_month_ended()
{
    update_ui(); // the victory strip with it
    update_header();
    refresh_shown_chart();
}

// The core and the session report what happened; the page refreshes what shows it.
void GameScreen::connect_game()
{
    GameSession* s = session_;
    connect(s, &GameSession::log_line, this,
            [this](const QString& text, const QString& color) { add_log(text, color); });
    connect(s, &GameSession::month_ended, this, &GameScreen::on_month_ended);
    connect(s, &GameSession::speed_changed, this, &GameScreen::on_speed_changed);
    connect(s, &GameSession::victory, this, &GameScreen::on_victory);
    connect(s, &GameSession::game_over, this, &GameScreen::on_game_over);

    Game* g = game_;
    connect(g, &Game::cell_changed, this, [this](int x, int y) { refresh_tile(x, y); });
    connect(g, &Game::map_changed, this, &GameScreen::update_zoom_visuals);
    // Forced sales and the year's end happen inside the monthly step, which redraws the
    // chart on show when it is done.
    connect(g, &Game::player_holdings_sold, this, &GameScreen::update_ui);
    connect(g, &Game::player_buildings_sold, this, &GameScreen::update_ui);
    explain_month_events();
}

void GameScreen::on_game_over()
{
    emit game_ended(u"GAME OVER"_s,
                    u"資金が尽き、会社が倒産しました...\n再起をかけて出直しましょう。"_s,
                    game_->player_company, 0, {});
}
