#pragma once

#include "model/game.h"
#include "save/save_file.h"

#include <QObject>
#include <QString>
#include <memory>

class QTimer;

// One running game without any widget: the game itself, its clock and speed, the monthly
// step with the victory check after it, and its save file. The game page and the simulator
// both drive a game through it.
class GameSession : public QObject {
    Q_OBJECT
public:
    // Milliseconds per month at the normal speed.
    static constexpr int BASE_INTERVAL_MS = 2000;

    // By default the game seeds itself from the system.
    GameSession(const QString& player_name, Money start_cash,
                std::unique_ptr<Random> random = nullptr, QObject* parent = nullptr);
    ~GameSession() override;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }

    // The two lines a new game's log opens with.
    void open_log(const QString& player_name, Money start_cash);

    // --- the clock ---
    // A new session's clock stands stopped.
    void set_speed(double factor);
    void stop();
    bool running() const;
    // The speed the clock last ran at (normal before it ever ran).
    double resume_speed() const { return resume_speed_; }
    // The header's word for the clock as it runs now.
    const QString& speed_word() const { return speed_word_; }
    QTimer& clock() { return *clock_; }

    // One month: the monthly step, then the victory check. Emits month_ended between the two.
    void step_month();
    // Emits victory when something new was achieved; true then.
    bool check_victory();

    // --- files ---
    // The failure's text, or empty on success.
    QString save(const QString& path, const QString& log_html) const;
    // The whole file is decoded and checked before the game changes at all.
    SaveFileLoad load(const QString& path);

signals:
    void month_ended();
    void speed_changed(double factor); // 0 when stopped
    void victory(const QString& title, const QString& message);
    void game_over();
    void log_line(const QString& text, const QString& color);

private:
    std::unique_ptr<Game> game_;
    QTimer* clock_ = nullptr;
    QString speed_word_;
    double resume_speed_ = 1.0;
};
