/*
 * Measures whole pages in two ways: the time to paint the ending roll at a fixed position, and the
 * memory that stays behind when games are started and left again through the main window. Both
 * point the resource directory at a temporary folder for their duration and set it again before
 * returning. That setting is shared by the process, so an early return added between the two calls
 * would leak into later groups.
 */
#include "bench.h"

#include "app/main_controller.h"
#include "model/resource_path.h"
#include "ui/pages/ending_screen.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/silent_music.h"
#include "ui/pages/title_screen.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
// The roll frozen where the rival list and the results fill the page.
class FrozenEnding : public EndingScreen {
public:
    using EndingScreen::EndingScreen;
    // Milliseconds since the roll began, moved only by hand, so that repeated paints all show the
    // same position.
    qint64 now = 0;

protected:
    qint64 elapsed_ms() const override { return now; }
};

void write_picture(const QString& path, QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // Painting has to be finished before the image is saved.
    painter.end();
    image.save(path);
}

CreditsFacts sample_facts()
{
    CreditsFacts facts;
    facts.title = u"GAME CLEAR"_s;
    facts.message = u"総資産が目標に達しました。\nおめでとうございます！"_s;
    facts.player_name = u"株式会社Velk"_s;
    facts.total_assets = 1'234'567'890;
    facts.building_count = 321;
    for (int i = 0; i < 8; ++i)
        facts.subsidiary_names << u"Velk子会社%1"_s.arg(i + 1);
    return facts;
}

BenchFigure credits_paint()
{
    // With the background picture and the logos: the heaviest paint of the roll.
    QTemporaryDir media;
    override_resource_directory(media.path());
    // Written after the override, which decides where resource_path points, and before the page is
    // built.
    write_picture(resource_path(u"credits_bg.png"_s), QSize(1920, 1080), Qt::darkBlue, Qt::darkRed);
    for (const QString& logo : {u"logo_velk40.png"_s, u"logo_tesk.png"_s, u"logo_vorra.png"_s})
        write_picture(resource_path(logo), QSize(400, 200), Qt::white, Qt::yellow);

    FrozenEnding page(sample_facts());
    page.resize(1600, 900);
    QImage canvas(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&canvas); // first paint: the roll starts
    page.now = 20'000;    // 1,200 pixels up: a page full of text
    page.update_scroll();
    page.render(&canvas);
    const double ms = median_time(201, [&] { page.render(&canvas); }, u"ms"_s);
    override_resource_directory(QString());
    return {u"credits_paint"_s, ms, u"ms"_s, 4};
}

void settle()
{
    // Objects given to deleteLater wait for an event loop, and the bench never enters one with
    // exec, so their deletion is sent by hand. Several rounds run because handling one event can
    // post others.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void play_one_game(MainController& window)
{
    auto* title = qobject_cast<TitleScreen*>(window.stack->widget(0));
    title->on_start();
    // Read before any events are processed, so on_start must already have put the game page on
    // top.
    auto* game = qobject_cast<GameScreen*>(window.stack->currentWidget());
    settle();
    emit game->title_requested();
    settle();
}

BenchFigure memory_20_games()
{
    QTemporaryDir media;
    override_resource_directory(media.path());
    SilentMusic music;
    MainController window(music);
    settle();
    play_one_game(window);
    // The baseline is taken after one full game, which leaves out what is allocated only once. The
    // growth covers the other 19 games, so the 20 MB budget allows about 1 MB a game.
    const double after_first = resident_memory_mb();
    for (int i = 1; i < 20; ++i)
        play_one_game(window);
    settle();
    const double growth = resident_memory_mb() - after_first;
    override_resource_directory(QString());
    return {u"memory_20_games"_s, growth, u"MB"_s, 20};
}

const BenchRegistration screens("screens", [] {
    // The braces fix the order: the credits page is gone before the memory baseline is taken.
    return std::vector<BenchFigure>{credits_paint(), memory_20_games()};
});
}
