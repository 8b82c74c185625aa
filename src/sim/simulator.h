#pragma once

#include "sim/sim_options.h"
#include "sim/sim_script.h"

#include <QStringList>
#include <QTextStream>
#include <memory>

class Game;
class GameSession;

// Runs games headless over the same session the game page uses: a new or loaded game,
// scripted player actions (every question answered Yes), monthly steps with their victory
// check, a CSV and a save at the end.
class Simulator {
public:
    explicit Simulator(SimOptions options);
    ~Simulator();

    // Returns the process exit code; outcomes go to `out`, failures to `err`.
    int run(QTextStream& out, QTextStream& err);

    Game* game() { return game_; }
    // The message log as the game page would have written it, one line per entry.
    const QStringList& log_html_lines() const { return log_; }

private:
    bool set_up(QTextStream& err);
    QString perform(const ScriptAction& action);
    // Adds this month's CSV row, line end included.
    void append_csv_row(QByteArray& rows) const;
    QString log_html() const;

    SimOptions options_;
    std::unique_ptr<GameSession> session_;
    Game* game_ = nullptr;
    QStringList log_;
    QString loaded_log_;
};
