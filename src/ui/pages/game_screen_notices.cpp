#include "ui/pages/game_screen.h"

#include "ui/prompts/prompt.h"

// The boxes and log lines of the player's actions, as the rules word them. Names the
// player typed stay plain text: the prompt shows plain text and add_log inserts text.

bool GameScreen::ask(const Notice& question)
{
    return prompt_->ask_yes_no(this, question.title, question.text);
}

void GameScreen::show_notice(const Notice& notice)
{
    switch (notice.kind) {
    case NoticeKind::warning:
        prompt_->warn(this, notice.title, notice.text);
        break;
    case NoticeKind::information:
        prompt_->inform(this, notice.title, notice.text);
        break;
    case NoticeKind::question:
        ask(notice);
        break;
    }
}

void GameScreen::show_refusal(ActionStatus status)
{
    if (const std::optional<Notice> notice = refusal_notice(status))
        show_notice(*notice);
}

void GameScreen::write_log(const LogLine& line)
{
    add_log(line.text, line.color);
}
