#include "ui/pages/game_screen.h"

#include "actions/victory.h"
#include "ui/widgets/emoji_text.h"
#include "ui/prompts/prompt.h"
#include "ui/widgets/restyle.h"

#include <QLabel>
#include <QPushButton>

// The victory strip, the victory test after every month and the credits button.

using namespace Qt::StringLiterals;

namespace {

QString tone_sheet(victory::Tone tone)
{
    switch (tone) {
    case victory::Tone::reached:
        return u"color: green; font-weight: bold;"_s;
    case victory::Tone::pending:
        // A grey that still reads 4.5 : 1 on the page's light ground.
        return u"color: #666666;"_s;
    case victory::Tone::plain:
        break;
    }
    return u"color: black;"_s;
}

// The strip is refreshed at every update_ui, so only what changed is set. Rich text only
// so ⚔️ takes the colour emoji font.
void show_indicator(QLabel* label, const QString& text, victory::Tone tone)
{
    const QString html = emoji_html(text);
    if (label->text() != html)
        label->setText(html);
    restyle(label, tone_sheet(tone));
}

} // namespace

void GameScreen::update_victory_progress()
{
    const std::vector<victory::Indicator> strip = victory::progress(*game_);
    for (size_t i = 0; i < strip.size() && i < size_t(victory_labels_.size()); ++i)
        show_indicator(victory_labels_[qsizetype(i)], strip[i].text, strip[i].tone);
}

void GameScreen::check_victory()
{
    const victory::Announcement news = victory::check(*game_);
    if (!news.any)
        return;

    stop_game();
    btn_credits->show();
    const int answer = prompt_->choose(this, news.title, victory::announcement_text(news),
                                       {u"このまま続ける"_s, u"スタッフロールを見る"_s});
    if (answer == 1) {
        // The clock stays stopped: the page is left for the credits roll.
        emit game_over_signal(news.title, news.message, game_->player_company,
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
    emit game_over_signal(u"THE END"_s, u"Thanks for playing!"_s, game_->player_company,
                          victory::building_count(*game_), victory::subsidiaries(*game_));
}
