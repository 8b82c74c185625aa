/*
 * Drives one game from a timer: each timeout steps a month, announces it and then looks for a
 * victory. The game's log lines and the player's bankruptcy are passed on as signals, and
 * bankruptcy stops the clock first. Loading works on the same game object, so the connections made
 * here stay in place.
 */
#include "session/game_session.h"

#include "actions/victory.h"
#include "session/clock_speed.h"

#include <QTimer>

using namespace Qt::StringLiterals;

GameSession::GameSession(const QString& player_name, Money start_cash,
                         std::unique_ptr<Random> random, QObject* parent)
    : QObject(parent),
      game_(std::make_unique<Game>(player_name, start_cash, std::move(random))),
      clock_(new QTimer(this)),
      speed_word_(QString::fromUtf16(STOPPED_WORD))
{
    connect(clock_, &QTimer::timeout, this, &GameSession::step_month);
    connect(game_.get(), &Game::log_message, this, &GameSession::log_line);
    connect(game_.get(), &Game::player_bankrupt, this, [this] {
        stop();
        emit game_over();
    });
}

GameSession::~GameSession() = default;

void GameSession::open_log(const QString& player_name, Money start_cash)
{
    emit log_line(u"【ゲーム開始】 %1 (資金: %2)"_s.arg(player_name, format_money(start_cash)),
                  u"blue"_s);
    emit log_line(u"勝利条件: ①資産10億ドル ②完全独占 ③産業別1位(10年後以降)"_s, u"black"_s);
}

// The factor must be above zero, as it divides the interval: 4.0 gives 2000 / 4 = 500 ms a month.
// The word is set before the signal, so a listener reading speed_word() gets the new one.
void GameSession::set_speed(double factor)
{
    clock_->stop();
    clock_->start(int(BASE_INTERVAL_MS / factor));
    speed_word_ = clock_speed_word(factor);
    resume_speed_ = factor;
    emit speed_changed(factor);
}

// Leaves resume_speed_ alone, so the last speed can be taken up again.
void GameSession::stop()
{
    clock_->stop();
    speed_word_ = QString::fromUtf16(STOPPED_WORD);
    emit speed_changed(0.0);
}

bool GameSession::running() const
{
    return clock_->isActive();
}

void GameSession::step_month()
{
    game_->process_month();
    emit month_ended();
    check_victory();
}

bool GameSession::check_victory()
{
    const victory::Announcement news = victory::check(*game_);
    if (news.any)
        emit victory(news.title, news.message);
    return news.any;
}

QString GameSession::save(const QString& path, const QString& log_html) const
{
    return save_game_file(path, *game_, log_html);
}

SaveFileLoad GameSession::load(const QString& path)
{
    return load_game_file(path, *game_);
}
