/*
 * Checks what becomes of a question box when the game ends, or the window is asked to close, while
 * the box is still open. Each test scripts its answers in a ScriptedPrompt, some with a callback
 * that runs while the box waits, then opens the box through the GameScreen and looks at the game
 * state, the visible page, the clock and the music. Answers have to be queued before the box is
 * opened and in the order the boxes appear, because the checks follow directly on the opening
 * call. A box opened from inside a callback takes the next answer in the queue.
 */
#include "app/main_controller.h"
#include "game_screen_probe.h"
#include "model/resource_path.h"
#include "page_stack.h"
#include "recording_music.h"
#include "actions/buy_lot_action.h"
#include "save/save_encoder.h"
#include "save/save_file.h"
#include "save/save_state.h"
#include "scripted_prompt.h"
#include "ui/pages/ending_screen.h"
#include "ui/pages/game_screen.h"
#include "ui/map/map_tile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Months run while a question is open, so a question can outlive its page or meet a
// request to close the window. It is then closed as answered No, and nothing of it is done.

namespace {

// Choices handed to the victory box: this one keeps the game page, the next one leads to the
// EndingScreen.
constexpr int CONTINUE = 0;
constexpr int ROLL_CREDITS = 1;
// Serves as both coordinates, so the building under test stands at (5, 5).
constexpr int TILE = 5;
// Compared in full with the text of the box, which is how a test tells the quit question from the
// one opened before it.
const QString QUIT_TEXT = u"ゲームを終了しますか？\n保存していない進行状況は失われます。"_s;

// Turns the whole game into save bytes, so two moments can be compared in one step without naming
// single fields. If encoding fails, the error text takes the place of the bytes.
QByteArray state_of(const Game& game)
{
    const SaveEncoding encoded = encode_save(SaveState::of(game));
    return encoded.ok() ? encoded.bytes : encoded.error.toUtf8();
}

// A month that ends the game: a victory the player answers with the credits roll, or the
// player's third month in the red, far beyond what forced sales can cover.
void run_ending_month(GameScreen& screen, bool by_bankruptcy)
{
    Company& player = *screen.game().player_company;
    if (by_bankruptcy) {
        player.cash = -1'000'000'000'000'000;
        // Two bad months are already counted, so the one processed below makes 2 + 1 = 3.
        player.bankruptcy_count = 2;
    } else {
        player.cash = VICTORY_ASSET_GOAL;
    }
    screen.process_month();
}

// Overwrites whatever the map holds at the tile, so the outcome does not depend on the generated
// terrain. The level decides which questions the building can lead to.
void put_building(GameScreen& screen, Company* owner, int level)
{
    Cell& cell = screen.game().cell(TILE, TILE);
    cell.terrain = TerrainType::PLAIN;
    cell.set_facility(FacilityKey::housing, owner, level);
    // The cell was changed directly and not through the page, so the page's tile has to catch up
    // before it is clicked.
    screen.refresh_tile(TILE, TILE);
}

// Opens the question `kind` from the page, as the player's click would. Anything the
// question needs is set up first.
void open_question(const QString& kind, GameScreen& screen)
{
    // A failing QVERIFY, QCOMPARE or QFAIL returns from this helper only; the calling test carries
    // on with its own checks.
    Game& game = screen.game();
    Company* rival = game.companies[1].get();
    if (kind == u"buy")
        screen.buy_stock(rival);
    else if (kind == u"sell") {
        // There must be a holding to sell. The lot is bought by running the action directly, which
        // uses none of the scripted answers.
        QVERIFY(BuyLotAction(game, rival).execute().ok());
        screen.sell_subsidiary(rival);
    } else if (kind == u"upgrade") {
        // The same click raises different questions depending on the owner: the player's own
        // building at level 1 asks about an upgrade, a rival's about a takeover.
        put_building(screen, game.player_company, 1);
        screen.on_tile_clicked(probe(screen).tiles()[TILE][TILE]);
    } else if (kind == u"takeover") {
        // At the top level, so its owner's turn leaves it as it is.
        put_building(screen, rival, 3);
        screen.on_tile_clicked(probe(screen).tiles()[TILE][TILE]);
    } else if (kind == u"founding")
        screen.create_subsidiary_dialog();
    else if (kind == u"rename")
        screen.rename_player_company();
    else if (kind == u"load") {
        // Loading needs a file to load, so the current game is written first. An empty returned
        // string means that the write succeeded.
        QCOMPARE(save_game_file(save_file_path(), game, QString()), QString());
        screen.load_game();
    } else if (kind == u"save notice")
        screen.save_game();
    else if (kind == u"return")
        screen.confirm_return_title();
    else
        QFAIL("unknown question");
}

// The player's answer to `kind` that would go ahead, given while `while_open` runs.
void answer_going_ahead(ScriptedPrompt& prompt, const QString& kind,
                        ScriptedPrompt::WhileOpen while_open)
{
    // Founding, renaming and the save notice each need their own type of answer; the other six
    // kinds are plain yes or no questions. One branch runs per call, so while_open is moved only
    // once.
    if (kind == u"founding")
        prompt.then_subsidiary(SubsidiaryRequest{u"北斗ソーラー"_s, FacilityKey::solar, 1'000'000},
                               std::move(while_open));
    else if (kind == u"rename")
        prompt.then_text(u"新社名"_s, std::move(while_open));
    else if (kind == u"save notice")
        prompt.then_message(std::move(while_open));
    else
        prompt.then_yes_no(true, std::move(while_open));
}

} // namespace

// QTest runs init and cleanup around each data row, so every row gets its own window, prompt and
// directories. A slot ending in _data supplies the rows for the test of the same name.
class TestOpenQuestions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void a_question_open_when_its_game_ends_is_closed_unanswered_data();
    void a_question_open_when_its_game_ends_is_closed_unanswered();
    void a_question_under_the_victory_box_follows_the_players_choice_data();
    void a_question_under_the_victory_box_follows_the_players_choice();

    void closing_the_window_during_a_game_stops_the_clock_and_asks_data();
    void closing_the_window_during_a_game_stops_the_clock_and_asks();
    void a_close_request_under_an_open_question_closes_it_before_asking_data();
    void a_close_request_under_an_open_question_closes_it_before_asking();

private:
    std::unique_ptr<QTemporaryDir> media;
    std::unique_ptr<QTemporaryDir> work;
    // The working directory belongs to the whole process, so it is remembered here and put back in
    // cleanup.
    QString previous_dir;
    std::unique_ptr<RecordingMusic> music;
    std::unique_ptr<ScriptedPrompt> prompt;
    // Receives the music by reference and the prompt as a raw pointer. It is declared after both,
    // so it is also destroyed before them.
    std::unique_ptr<MainController> window;
};

void TestOpenQuestions::init()
{
    media = std::make_unique<QTemporaryDir>();
    override_resource_directory(media->path());
    // The save file goes to the working directory.
    work = std::make_unique<QTemporaryDir>();
    // Has to be read before the next line changes it.
    previous_dir = QDir::currentPath();
    QDir::setCurrent(work->path());
    music = std::make_unique<RecordingMusic>();
    prompt = std::make_unique<ScriptedPrompt>();
    window = std::make_unique<MainController>(*music);
    // Set before a game is started, so the boxes of that game are answered by the script and do
    // not wait for a person.
    window->game_prompt = prompt.get();
    window->game_seed = 7;
}

void TestOpenQuestions::cleanup()
{
    // The window goes first because it was given the prompt and the music. The working directory
    // and the resource override are switched back before the temporary directories behind them are
    // deleted.
    window.reset();
    prompt.reset();
    music.reset();
    QDir::setCurrent(previous_dir);
    work.reset();
    override_resource_directory(QString());
    media.reset();
}

void TestOpenQuestions::a_question_open_when_its_game_ends_is_closed_unanswered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("by_bankruptcy");
    const QStringList kinds = {u"buy"_s,    u"sell"_s,   u"upgrade"_s,     u"takeover"_s, u"founding"_s,
                               u"rename"_s, u"load"_s,   u"save notice"_s, u"return"_s};
    // Nine kinds with two endings each give 18 rows.
    for (const QString& kind : kinds) {
        QTest::addRow("%s, left for the credits of a victory", qPrintable(kind)) << kind << false;
        QTest::addRow("%s, left for the player's bankruptcy", qPrintable(kind)) << kind << true;
    }
}

void TestOpenQuestions::a_question_open_when_its_game_ends_is_closed_unanswered()
{
    QFETCH(QString, kind);
    QFETCH(bool, by_bankruptcy);
    GameScreen* screen = start_from_title(*window);
    QVERIFY(screen);
    screen->set_speed(10.0);

    // What the game holds and which boxes were shown the moment the page is left.
    QByteArray state_when_left;
    // No box count can be -1, so the comparison at the end fails if the callback never ran.
    qsizetype boxes_when_left = -1;
    // The yes is scripted, yet the callback ends the game before it can be delivered. The snapshot
    // is taken after the month has run, so it already contains the ending's own changes, and any
    // later difference must come from the question.
    answer_going_ahead(*prompt, kind, [&] {
        run_ending_month(*screen, by_bankruptcy);
        state_when_left = state_of(screen->game());
        boxes_when_left = prompt->calls().size();
    });
    // A victory opens its own box while the question still waits, so its answer comes second in
    // the queue. Bankruptcy asks nothing.
    if (!by_bankruptcy)
        prompt->then_choose(ROLL_CREDITS);

    open_question(kind, *screen);

    QVERIFY(shown<EndingScreen>(*window));
    QCOMPARE(prompt->errors(), QStringList());
    QCOMPARE(prompt->remaining(), 0);
    // Only the question itself is closed from outside; the victory box gets a real answer. The
    // checks below still read the old GameScreen, which therefore has to exist after the
    // EndingScreen has replaced it.
    QCOMPARE(prompt->closes(), 1);
    // Neither the answer nor a refusal of it: nothing further happened or showed.
    QCOMPARE(state_of(screen->game()), state_when_left);
    QCOMPARE(prompt->calls().size(), boxes_when_left);
    QVERIFY(!probe(screen).timer()->isActive());
}

void TestOpenQuestions::a_question_under_the_victory_box_follows_the_players_choice_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("continuing keeps the game and takes the question's answer") << CONTINUE;
    QTest::newRow("the credits close the question unanswered") << ROLL_CREDITS;
}

void TestOpenQuestions::a_question_under_the_victory_box_follows_the_players_choice()
{
    QFETCH(int, choice);
    GameScreen* screen = start_from_title(*window);
    QVERIFY(screen);
    screen->set_speed(10.0);
    Company* rival = screen->game().companies[1].get();

    // The month runs inside the takeover question, so the victory box lies on top of it and is
    // answered first. Only then is it settled whether the waiting yes still counts.
    prompt->then_yes_no(true, [&] { run_ending_month(*screen, false); });
    prompt->then_choose(choice);
    open_question(u"takeover"_s, *screen);

    QCOMPARE(prompt->errors(), QStringList());
    QCOMPARE(prompt->calls_of(u"choose"_s).size(), 1);
    const Cell& cell = screen->game().cell(TILE, TILE);
    if (choice == CONTINUE) {
        QCOMPARE(window->stack->currentWidget(), screen);
        QCOMPARE(cell.owner, screen->game().player_company);
        // The speed was set to 10.0 above, so an interval equal to the base shows that play
        // resumed at normal speed.
        QCOMPARE(probe(screen).timer()->interval(), probe(screen).base_interval());
        QVERIFY(probe(screen).timer()->isActive());
    } else {
        QVERIFY(shown<EndingScreen>(*window));
        QCOMPARE(cell.owner, rival);
        QVERIFY(!probe(screen).timer()->isActive());
    }
}

void TestOpenQuestions::closing_the_window_during_a_game_stops_the_clock_and_asks_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("yes quits with the music stopped") << true;
    QTest::newRow("no plays on at normal speed") << false;
}

void TestOpenQuestions::closing_the_window_during_a_game_stops_the_clock_and_asks()
{
    QFETCH(bool, quit);
    GameScreen* screen = start_from_title(*window);
    QVERIFY(screen);
    screen->set_speed(10.0);
    // Starts as true so that the check for a stopped clock fails if the question was never asked.
    bool ticking_while_asked = true;
    prompt->then_yes_no(quit, [&] { ticking_while_asked = probe(screen).timer()->isActive(); });

    // QWidget::close reports whether the window really closed, so the result has to match the
    // player's answer.
    QCOMPARE(window->close(), quit);

    QCOMPARE(prompt->errors(), QStringList());
    QCOMPARE(prompt->calls().size(), 1);
    QCOMPARE(prompt->calls()[0].kind, u"yes_no"_s);
    QCOMPARE(prompt->calls()[0].title, u"確認"_s);
    QCOMPARE(prompt->calls()[0].text, QUIT_TEXT);
    QVERIFY(prompt->calls()[0].discards);
    QVERIFY(!ticking_while_asked);
    QCOMPARE(window->isVisible(), !quit);
    QCOMPARE(music->stops, quit ? 1 : 0);
    QCOMPARE(probe(screen).timer()->isActive(), !quit);
    if (!quit) {
        // The clock ran at speed 10.0 before the request; after a No it returns to the base
        // interval, not to the earlier speed.
        QCOMPARE(probe(screen).timer()->interval(), probe(screen).base_interval());
        QCOMPARE(probe(screen).current_speed_str(), u"再生"_s);
    }
}

void TestOpenQuestions::a_close_request_under_an_open_question_closes_it_before_asking_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("quit");
    for (const QString& open : {u"buy"_s, u"victory"_s}) {
        QTest::addRow("%s question, then quit", qPrintable(open)) << open << true;
        QTest::addRow("%s question, then play on", qPrintable(open)) << open << false;
    }
}

void TestOpenQuestions::a_close_request_under_an_open_question_closes_it_before_asking()
{
    QFETCH(QString, open);
    QFETCH(bool, quit);
    GameScreen* screen = start_from_title(*window);
    QVERIFY(screen);
    screen->set_speed(10.0);
    Company& player = *screen->game().player_company;

    // The open question would go ahead; the close request comes while it waits.
    const auto request_close = [&] { window->close(); };
    if (open == u"buy")
        prompt->then_yes_no(true, request_close);
    else
        prompt->then_choose(ROLL_CREDITS, request_close);
    // Second in the queue, for the quit question that the close request raises.
    prompt->then_yes_no(quit);

    if (open == u"buy")
        screen->buy_stock(screen->game().companies[1].get());
    else {
        // The victory box comes from processing a month, not from a click, so the goal is met
        // first.
        player.cash = VICTORY_ASSET_GOAL;
        screen->process_month();
    }

    QCOMPARE(prompt->errors(), QStringList());
    QCOMPARE(prompt->remaining(), 0);
    QVERIFY(prompt->closes() > 0);
    // Exactly two boxes: the first question and the quit question. A victory or purchase message
    // after the forced No would make it three.
    QCOMPARE(prompt->calls().size(), 2);
    QCOMPARE(prompt->calls()[1].text, QUIT_TEXT);
    // The first question counted as No: no purchase, no credits roll.
    QVERIFY(player.portfolio.empty());
    // Holds for both answers: quitting hides the window but leaves the game page as the current
    // one.
    QCOMPARE(window->stack->currentWidget(), screen);
    QCOMPARE(window->isVisible(), !quit);
    QCOMPARE(music->stops, quit ? 1 : 0);
    QCOMPARE(probe(screen).timer()->isActive(), !quit);
    if (!quit)
        QCOMPARE(probe(screen).timer()->interval(), probe(screen).base_interval());
}

QTEST_MAIN(TestOpenQuestions)
#include "test_open_questions.moc"
