#include "ui/pages/game_screen.h"

#include "session/game_session.h"
#include "ui/prompts/page_prompt.h"

#include <QTimer>

using namespace Qt::StringLiterals;

// Leaving the page and closing the window. Months run under an open box, so a question
// can outlive the moment it was asked in; these close it first.

void GameScreen::leave()
{
    session_->clock().stop();
    page_prompt_->leave();
}

bool GameScreen::ask_to_end_game()
{
    stop_game();
    return prompt_->ask_to_discard(
        this, u"確認"_s,
        u"現在のゲームを終了してタイトルに戻りますか？\n(セーブされていない内容は失われます)"_s);
}

bool GameScreen::confirm_quit()
{
    stop_game();
    // The open question is answered No before the new one covers it.
    page_prompt_->close_open();
    const bool quit = prompt_->ask_to_discard(
        this, u"確認"_s, u"ゲームを終了しますか？\n保存していない進行状況は失われます。"_s);
    if (quit)
        leave();
    else
        set_speed(1.0);
    return quit;
}
