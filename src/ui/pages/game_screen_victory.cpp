#include "ui/pages/game_screen.h"

#include "actions/victory.h"
#include "ui/prompts/prompt.h"

#include <QPushButton>

// The announcement of a victory and the credits button.

using namespace Qt::StringLiterals;

void GameScreen::on_victory(const QString& title, const QString& message)
{
    const victory::Announcement news{true, title, message};
    stop_game();
    btn_credits_->show();
    const int answer = prompt_->choose(this, news.title, victory::announcement_text(news),
                                       {u"このまま続ける"_s, u"スタッフロールを見る"_s});
    if (answer == 1) {
        // The clock stays stopped: the page is left for the credits roll.
        emit game_ended(news.title, news.message, game_->player_company,
                        victory::building_count(*game_), victory::subsidiaries(*game_));
    } else {
        set_speed(1.0);
    }
}

void GameScreen::request_credits()
{
    // The roll ends the game: unsaved months are lost, so it asks like the return to the title.
    if (!ask_to_end_game()) {
        set_speed(1.0);
        return;
    }
    emit game_ended(u"THE END"_s, u"Thanks for playing!"_s, game_->player_company,
                    victory::building_count(*game_), victory::subsidiaries(*game_));
}
