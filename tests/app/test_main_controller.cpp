/*
 * Drives the main window through its pages, from title to game to credits and back, and checks
 * which page is shown, when old pages are destroyed and what music is played. Pages ask for a
 * change by emitting signals, and the window answers within that call but destroys the page it
 * left later, from the event loop. The tests therefore check the new page at once and use the QTRY
 * macros for whatever needs the loop to run. Music goes to a recorder, and questions are answered
 * by a script or a polling timer.
 */
#include "app/main_controller.h"
#include "game_screen_probe.h"
#include "model/resource_path.h"
#include "page_stack.h"
#include "recording_music.h"
#include "scripted_prompt.h"
#include "ui/pages/ending_screen.h"
#include "ui/pages/game_screen.h"
#include "ui/pages/title_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// What a message box showed, copied before it was answered. An empty title means that no box was
// met.
struct AnsweredBox {
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the next message box and presses its button `answer`, as a player would.
// Deleting the returned timer stops the wait.
QTimer* answer_next_box(QObject* owner, const QString& answer, AnsweredBox& seen)
{
    // Polling is needed because exec() blocks the caller, whereas timers keep firing in the box's
    // nested event loop. The timer keeps a reference to `seen`, which must outlive the wait.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, so that a later box is not answered too. deleteLater() is used
        // because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // A separate loop, so that the texts of all buttons are recorded before a click closes the
        // box.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    poll->start(10);
    return poll;
}

// Emits the signal a game page sends when it is over, without simulating the months that lead
// there.
void end_game(GameScreen* game)
{
    Company* player = game->game().player_company;
    emit game->game_ended(u"GAME OVER"_s, u"倒産しました"_s, player, 0, {});
}
}

class TestMainController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void the_first_title_page_sits_alone_at_index_zero();
    void the_title_music_starts_a_tenth_of_a_second_after_the_switch();
    void starting_a_game_shows_a_game_page_behind_the_title();
    void a_second_game_after_returning_to_the_title_is_shown_and_the_first_released();
    void after_the_credits_a_new_title_and_a_new_game_follow();
    void the_credits_music_starts_a_tenth_of_a_second_after_the_credits_page();
    void a_game_page_ending_under_an_open_message_box_lives_until_the_box_closes();
    void a_victory_answered_with_the_credits_rolls_them_and_leads_to_a_fresh_title();
    void a_bankruptcy_month_rolls_the_game_over_without_a_victory_box();
    void a_left_page_can_no_longer_change_pages();
    void closing_the_window_stops_the_music_data();
    void closing_the_window_stops_the_music();
    void the_quit_button_closes_the_window();

private:
    // Created anew by init() for each test or data row. The window in a test only borrows the
    // recorder and, being local, is gone before cleanup() releases it.
    std::unique_ptr<QTemporaryDir> media;
    std::unique_ptr<RecordingMusic> music;
};

void TestMainController::init()
{
    media = std::make_unique<QTemporaryDir>();
    // Points resource lookup at an empty directory, so the tests do not depend on installed media
    // files.
    override_resource_directory(media->path());
    music = std::make_unique<RecordingMusic>();
}

void TestMainController::cleanup()
{
    music.reset();
    // Ends the override before the directory is deleted, so that lookups do not lead to a path
    // that is gone.
    override_resource_directory(QString());
    media.reset();
}

void TestMainController::the_first_title_page_sits_alone_at_index_zero()
{
    MainController window(*music);
    QCOMPARE(window.windowTitle(), u"Corvane RTS"_s);
    QCOMPARE(window.centralWidget(), window.stack);
    QCOMPARE(window.stack->count(), 1);
    QVERIFY(title_of(window));
    QCOMPARE(window.stack->currentIndex(), 0);
}

void TestMainController::the_title_music_starts_a_tenth_of_a_second_after_the_switch()
{
    MainController window(*music);
    // Checked before the event loop has run: the constructor must not start the track itself.
    // QTRY_COMPARE then runs the loop until the timer has fired.
    QCOMPARE(music->played, QStringList());
    QTRY_COMPARE(music->played, QStringList{u"bgm_title.mp3"_s});
    QCOMPARE(music->loops, QList<bool>{true});
}

void TestMainController::starting_a_game_shows_a_game_page_behind_the_title()
{
    MainController window(*music);
    TitleScreen* title = title_of(window);
    // Chosen before the start; the opening cash of 200,000 checked below shows that the choice
    // reached the new game.
    title->combo_diff()->setCurrentIndex(3);
    GameScreen* game = start_from_title(window, u"Acme"_s);
    QVERIFY(game);
    QCOMPARE(window.stack->count(), 2);
    QCOMPARE(window.stack->widget(0), title);
    QCOMPARE(game->game().player_company->name, u"Acme"_s);
    QCOMPARE(game->game().player_company->cash, Money(200'000));
}

void TestMainController::a_second_game_after_returning_to_the_title_is_shown_and_the_first_released()
{
    MainController window(*music);
    // A QPointer turns null when its page is destroyed, which lets the test tell a page that is
    // hidden from one that is gone.
    QPointer<TitleScreen> first_title = title_of(window);
    QPointer<GameScreen> first_game = start_from_title(window);
    QVERIFY(first_game);

    emit first_game->title_requested();
    QPointer<TitleScreen> second_title = title_of(window);
    QVERIFY(second_title && second_title != first_title);
    QCOMPARE(window.stack->currentIndex(), 0);
    // Nothing is destroyed inside the call that led away from the game.
    QVERIFY(first_title);
    QVERIFY(first_game);

    QPointer<GameScreen> second_game = start_from_title(window);
    QVERIFY(second_game && second_game != first_game);
    QCOMPARE(window.stack->currentWidget(), second_game.data());
    // The new title has taken index 0 in place of the old one, and the game page lies behind it.
    QCOMPARE(window.stack->widget(0), second_title.data());

    // Waiting runs the event loop, where the pages left behind are destroyed. The current pair
    // must survive that.
    QTRY_VERIFY(first_title.isNull());
    QTRY_VERIFY(first_game.isNull());
    QVERIFY(second_title);
    QVERIFY(second_game);
    QCOMPARE(window.stack->currentWidget(), second_game.data());
}

void TestMainController::after_the_credits_a_new_title_and_a_new_game_follow()
{
    MainController window(*music);
    QPointer<GameScreen> game = start_from_title(window);
    end_game(game);
    QPointer<EndingScreen> ending = shown<EndingScreen>(window);
    QVERIFY(ending);
    QVERIFY(game); // still alive within the call that emitted the signal
    QCOMPARE(ending->credits_data()[0].text, u"GAME OVER"_s);

    ending->btn_close()->click();
    QPointer<TitleScreen> title = title_of(window);
    QVERIFY(title);
    QCOMPARE(window.stack->currentWidget(), title.data());

    QPointer<GameScreen> next = start_from_title(window);
    QVERIFY(next);
    QCOMPARE(window.stack->widget(0), title.data());
    QCOMPARE(window.stack->currentWidget(), next.data());

    QTRY_VERIFY(game.isNull());
    QTRY_VERIFY(ending.isNull());
    // Removing pages can make a QStackedWidget choose another current page, so the shown page is
    // checked again after the old ones are gone.
    QCOMPARE(window.stack->currentWidget(), next.data());
}

void TestMainController::the_credits_music_starts_a_tenth_of_a_second_after_the_credits_page()
{
    MainController window(*music);
    // Lets the title track start first, so that the lists below begin with a known entry.
    QTRY_COMPARE(music->played.size(), 1);
    end_game(start_from_title(window));
    // The game page starts its own track; the credits track follows only after 100 ms.
    QCOMPARE(music->played, (QStringList{u"bgm_title.mp3"_s, u"bgm_game.mp3"_s}));
    QTRY_COMPARE(music->played,
                 (QStringList{u"bgm_title.mp3"_s, u"bgm_game.mp3"_s, u"bgm_credits.mp3"_s}));
    QCOMPARE(music->loops.last(), true);
}

void TestMainController::a_game_page_ending_under_an_open_message_box_lives_until_the_box_closes()
{
    MainController window(*music);
    QPointer<GameScreen> game = start_from_title(window);
    // A month runs while one of the game's questions is open, and the player goes bankrupt.
    QDialog question;
    question.setModal(true);
    bool alive_while_open = false;
    // Ends the game from inside the dialog's nested event loop. A plain deleteLater() at that
    // point would be carried out by this same loop, while code of the page that opened a box could
    // still be waiting for exec() to return.
    QTimer::singleShot(0, &question, [&] { end_game(game); });
    // Looks after 300 ms, which gives the nested loop ample time to destroy the page too early.
    QTimer::singleShot(300, &question, [&] {
        alive_while_open = !game.isNull();
        question.accept();
    });
    question.exec();
    QVERIFY(alive_while_open);
    QVERIFY(shown<EndingScreen>(window));
    QTRY_VERIFY(game.isNull());
}

void TestMainController::a_victory_answered_with_the_credits_rolls_them_and_leads_to_a_fresh_title()
{
    MainController window(*music);
    QPointer<TitleScreen> first_title = title_of(window);
    QPointer<GameScreen> game = start_from_title(window);
    // Sets the cash, not total_assets: the month has to work out the assets itself and find the
    // goal reached.
    game->game().player_company->cash = VICTORY_ASSET_GOAL;
    // Gives the game a running speed, so that finding the timer stopped later on proves something.
    game->set_speed(4.0);

    AnsweredBox box;
    // Must be set up before process_month(), which does not return until the box has been
    // answered.
    answer_next_box(&window, u"スタッフロールを見る"_s, box);
    game->process_month();

    QCOMPARE(box.title, u"達成: 資産王"_s);
    const QString message =
        u"総資産 $1,000,000,000 を達成しました！\n世界有数の巨大企業へと成長しました。"_s;
    QCOMPARE(box.text, message + u"\n\nおめでとうございます！\nどうしますか？"_s);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, (QStringList{u"このまま続ける"_s, u"スタッフロールを見る"_s}));

    QPointer<EndingScreen> ending = shown<EndingScreen>(window);
    QVERIFY(ending);
    QCOMPARE(ending->credits_data()[0].text, u"達成: 資産王"_s);
    // The credits take the bare message; the closing question belongs to the box alone.
    QCOMPARE(ending->credits_data()[2].text, message);
    QVERIFY(game); // the month that announced it has only just returned
    // No further month may run behind the credits.
    QVERIFY(!probe(game).timer()->isActive());

    ending->btn_close()->click();
    QPointer<TitleScreen> title = title_of(window);
    QVERIFY(title && title != first_title);
    QCOMPARE(window.stack->currentWidget(), title.data());
    QTRY_VERIFY(game.isNull());
    QTRY_VERIFY(ending.isNull());
    QTRY_VERIFY(first_title.isNull());
    // Game, credits and first title are all released, which leaves the new title alone.
    QCOMPARE(window.stack->count(), 1);
}

void TestMainController::a_bankruptcy_month_rolls_the_game_over_without_a_victory_box()
{
    MainController window(*music);
    QPointer<GameScreen> game = start_from_title(window);
    Game& state = game->game();
    // The third month in the red with nothing to sell, and no rival left standing: the
    // month also leaves no independent company.
    state.player_company->cash = -1;
    state.player_company->bankruptcy_count = 2;
    // Without rivals the monopoly condition would be met, so a missing victory box shows that
    // bankruptcy goes first.
    for (auto& company : state.companies) {
        if (!company->is_player)
            company->is_bankrupt = true;
    }

    AnsweredBox box;
    // If a box did appear, the timer would delete itself. The QPointer is then null and the delete
    // below does nothing.
    QPointer<QTimer> watch = answer_next_box(&window, u"このまま続ける"_s, box);
    game->process_month();
    delete watch.data();

    // Still empty, so no message box was answered during the month.
    QCOMPARE(box.title, QString());
    EndingScreen* ending = shown<EndingScreen>(window);
    QVERIFY(ending);
    QCOMPARE(ending->credits_data()[0].text, u"GAME OVER"_s);
    // `state` belongs to the game page, which is still alive here because the event loop has not
    // run since the month ended.
    QVERIFY(!state.victory_flags.monopoly);
    QVERIFY(!probe(game).timer()->isActive());
}

void TestMainController::a_left_page_can_no_longer_change_pages()
{
    MainController window(*music);
    QPointer<GameScreen> game = start_from_title(window);
    end_game(game);
    EndingScreen* ending = shown<EndingScreen>(window);
    // The rest of the game's month could announce again; the credits stay.
    emit game->title_requested();
    end_game(game);
    // If the late signals were obeyed, a new title or a second credits page would now be current.
    QCOMPARE(window.stack->currentWidget(), ending);
    QCOMPARE(window.stack->count(), 2);
}

void TestMainController::closing_the_window_stops_the_music_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("on the title") << 0;
    QTest::newRow("during a game, once the player confirms") << 1;
    QTest::newRow("during the credits") << 2;
}

void TestMainController::closing_the_window_stops_the_music()
{
    QFETCH(int, page);
    MainController window(*music);
    ScriptedPrompt prompt;
    // Answers the game's questions from a script, so that no real box blocks close().
    window.game_prompt = &prompt;
    if (page >= 1) {
        GameScreen* game = start_from_title(window);
        if (page == 2)
            end_game(game);
    }
    // Scripted for a running game alone, since the title and the credits close without asking.
    if (page == 1)
        prompt.then_yes_no(true);
    // Moving between pages does not stop the music through this call, so the single stop counted
    // below comes from closing.
    QCOMPARE(music->stops, 0);
    QVERIFY(window.close());
    QCOMPARE(music->stops, 1);
    QVERIFY(!window.isVisible());
    // Only a running game asks.
    QCOMPARE(prompt.calls().size(), page == 1 ? 1 : 0);
    // A scripted answer left over would mean that the expected question was not asked.
    QCOMPARE(prompt.remaining(), 0);
}

void TestMainController::the_quit_button_closes_the_window()
{
    MainController window(*music);
    QVERIFY(window.isVisible());
    // Finds the button by its label. If none matched, the window would stay visible and the next
    // check would fail.
    for (QPushButton* button : title_of(window)->findChildren<QPushButton*>()) {
        if (button->text() == u"アプリを終了"_s)
            button->click();
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(music->stops, 1);
}

// Widgets need a full QApplication, so this test uses QTEST_MAIN rather than the guiless variant.
QTEST_MAIN(TestMainController)
#include "test_main_controller.moc"
