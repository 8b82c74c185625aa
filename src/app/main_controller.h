#pragma once

#include "model/money.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class CloseRequestFilter;
class Company;
class GameScreen;
class Music;
class Prompt;
class QStackedWidget;

// The one window: a stack of pages, the title page always at index 0, the page shown the
// one added last. Pages that can no longer be shown are released once it is safe.
class MainController : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int MUSIC_DELAY_MS = 100;

    // Every page plays on `music`, which outlives the window.
    explicit MainController(Music& music, QWidget* parent = nullptr);
    ~MainController() override;

    QStackedWidget* stack = nullptr;

    // For tests and tools: game pages started from now on ask through this prompt and draw
    // from this seed. By default they ask through real boxes and seed from the system.
    Prompt* game_prompt = nullptr;
    std::optional<quint64> game_seed;

    void init_title();
    void start_game(const QString& name, Money cash);
    void show_ending(const QString& title, const QString& message, Company* player_company,
                     int building_count, const QList<Company*>& subsidiaries);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void retire_pages_behind_title();
    // Asks whether to end the game shown; a second request while asking is not asked again.
    bool confirm_quit(GameScreen* game);
    void release_retired_pages();

    // Left pages wait here: one of them may still be running the call that led away from
    // it (a monthly step, possibly under one of its own message boxes).
    std::vector<QPointer<QWidget>> retired_;
    QTimer release_timer_;
    Music& music_;
    bool asking_quit_ = false;
    std::unique_ptr<CloseRequestFilter> close_requests_;
};
