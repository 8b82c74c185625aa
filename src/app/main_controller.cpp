#include "app/main_controller.h"

#include "app/close_request_filter.h"
#include "model/random.h"
#include "ui/pages/ending_screen.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/music.h"
#include "ui/pages/title_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {
// While a modal box is open its nested event loop may sit inside a left page's own call;
// releasing is tried again after this pause.
constexpr int RELEASE_RETRY_MS = 100;
}

MainController::MainController(Music& music, QWidget* parent)
    : QMainWindow(parent), music_(music)
{
    setWindowTitle(u"Corvane RTS"_s);
    // Without a window manager (a bare X server) the full-screen request alone is not
    // honoured, so the window also takes the whole screen's geometry itself.
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    showFullScreen();
    stack = new QStackedWidget(this);
    setCentralWidget(stack);

    release_timer_.setSingleShot(true);
    connect(&release_timer_, &QTimer::timeout, this, &MainController::release_retired_pages);

    close_requests_ = CloseRequestFilter::install_for(*this);
    init_title();
}

MainController::~MainController() = default;

void MainController::init_title()
{
    auto* title = new TitleScreen(music_);
    connect(title, &TitleScreen::start_requested, this, &MainController::start_game);
    connect(title, &TitleScreen::quit_requested, this, &MainController::close);

    // Every game or credits page behind the old title can no longer be shown.
    retire_pages_behind_title();
    if (stack->count() > 0) {
        QWidget* previous = stack->widget(0);
        stack->removeWidget(previous);
        previous->deleteLater();
    }
    stack->insertWidget(0, title);
    stack->setCurrentIndex(0);
    QTimer::singleShot(MUSIC_DELAY_MS, this,
                       [this] { music_.play(u"bgm_title.mp3"_s, true); });
}

void MainController::start_game(const QString& name, Money cash)
{
    auto* game = new GameScreen(name, cash, nullptr,
                                game_seed ? std::make_unique<Random>(*game_seed) : nullptr,
                                game_prompt, &music_);
    connect(game, &GameScreen::game_ended, this, &MainController::show_ending);
    connect(game, &GameScreen::title_requested, this, &MainController::init_title);
    stack->addWidget(game);
    stack->setCurrentWidget(game);
    game->setFocus();
}

void MainController::show_ending(const QString& title, const QString& message,
                                 Company* player_company, int building_count,
                                 const QList<Company*>& subsidiaries)
{
    // The page reads the values now; it never touches the companies again.
    auto* ending =
        new EndingScreen(title, message, player_company, building_count, subsidiaries);
    connect(ending, &EndingScreen::title_requested, this, &MainController::init_title);
    retire_pages_behind_title();
    stack->addWidget(ending);
    stack->setCurrentWidget(ending);
    ending->setFocus(); // Esc skips the roll
    QTimer::singleShot(MUSIC_DELAY_MS, this,
                       [this] { music_.play(u"bgm_credits.mp3"_s, true); });
}

void MainController::retire_pages_behind_title()
{
    while (stack->count() > 1) {
        QWidget* page = stack->widget(stack->count() - 1);
        stack->removeWidget(page);
        // A left page leads nowhere any more, even if the call that left it goes on, and
        // its questions go with it.
        disconnect(page, nullptr, this, nullptr);
        if (auto* game = qobject_cast<GameScreen*>(page))
            game->leave();
        retired_.emplace_back(page);
    }
    if (!retired_.empty())
        release_timer_.start(0);
}

void MainController::release_retired_pages()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        release_timer_.start(RELEASE_RETRY_MS);
        return;
    }
    // Called from the top-level event loop, so every call into these pages has returned;
    // the deletion itself still waits for control to come back to that loop.
    for (const QPointer<QWidget>& page : retired_) {
        if (page)
            page->deleteLater();
    }
    retired_.clear();
}

void MainController::closeEvent(QCloseEvent* event)
{
    // A running game is not thrown away without a question; the title and credits close
    // at once.
    if (auto* game = qobject_cast<GameScreen*>(stack->currentWidget())) {
        if (!confirm_quit(game)) {
            event->ignore();
            return;
        }
    }
    music_.stop();
    QMainWindow::closeEvent(event);
}

bool MainController::confirm_quit(GameScreen* game)
{
    if (asking_quit_)
        return false;
    asking_quit_ = true;
    const bool quit = game->confirm_quit();
    asking_quit_ = false;
    return quit;
}
