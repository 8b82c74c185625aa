/*
 * Runs a real GameScreen through single months and checks what it does when a victory condition is
 * met, or when the player goes bankrupt. A test changes the Game behind the screen, scripts the
 * answer to the question it expects, then calls process_month or clicks a button. The scripted
 * prompt replies inside that call, so the results can be read on the next line. Labels, timer and
 * buttons are reached through probe, while the end of a game is caught from the game_ended signal.
 * Answers must be scripted before the call that asks for them.
 */
#include "game_screen_probe.h"
#include "model/company.h"
#include "scripted_prompt.h"
#include "ui/pages/game_screen.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The order is part of the check: the tests compare a box's buttons with this list, and the two
// constants below are positions in it, so a reordering has to change all three together.
const QStringList ANSWERS = {u"このまま続ける"_s, u"スタッフロールを見る"_s};
constexpr int CONTINUE = 0;
constexpr int ROLL_CREDITS = 1;

// The screen is handed the address of the prompt, so callers declare the prompt first; locals are
// destroyed in reverse order and the prompt then outlives the screen. Random gets the same 7 for
// each screen, which keeps the months repeatable.
std::unique_ptr<GameScreen> new_screen(ScriptedPrompt& prompt)
{
    return std::make_unique<GameScreen>(u"株式会社Velk"_s, 2'000'000, nullptr,
                                        std::make_unique<Random>(7), &prompt);
}

// What a month needs to reach each condition. Set up before the month runs.
void reach_assets(Game& game)
{
    // Cash is raised, not total_assets, because the month works out the total itself; the goal
    // counts as reached only once process_month has run.
    game.player_company->cash = VICTORY_ASSET_GOAL;
}

// Bankruptcy is one of two ways a rival stops counting as independent; the other, having a parent
// company, is covered by the indicator test. The player has to be skipped, or the month would run
// with a bankrupt player.
void reach_monopoly(Game& game)
{
    for (auto& c : game.companies) {
        if (!c->is_player)
            c->is_bankrupt = true;
    }
}

// The industry test starts in 2035; the player's one house is the only building that
// books sales this month.
void reach_industry(Game& game)
{
    // The two constants add up to the first year in which industry leadership is judged; one year
    // earlier the condition could not be met.
    game.year = START_YEAR + VICTORY_YEAR_MIN;
    // The whole map is emptied first, so that no rival's building can sell more than the single
    // house placed below.
    for (Cell& cell : game.cells())
        cell.set_facility(std::nullopt, nullptr);
    game.cell(3, 3).set_facility(FacilityKey::housing, game.player_company);
}

// What game_ended delivered. The starting values are ones a correct signal would not leave behind:
// buildings at -1 differs from a real zero, and ticking at true makes a check for a stopped clock
// fail if the signal never came.
struct Emitted {
    int count = 0;
    QString title;
    QString message;
    Company* company = nullptr;
    int buildings = -1;
    QList<Company*> subsidiaries;
    bool ticking = true;
};

// The handler holds references to both arguments, so out must stay alive for as long as the screen
// can emit. It runs directly within the emission.
void record_game_over(GameScreen& screen, Emitted& out)
{
    QObject::connect(&screen, &GameScreen::game_ended,
                     [&](const QString& t, const QString& m, Company* c, int b,
                         const QList<Company*>& s) {
                         ++out.count;
                         out.title = t;
                         out.message = m;
                         out.company = c;
                         out.buildings = b;
                         out.subsidiaries = s;
                         // Read inside the handler, so it tells whether the clock had stopped by
                         // the moment of the signal and not merely some time afterwards.
                         out.ticking = probe(screen).timer()->isActive();
                     });
}

// The words a label shows: the strip's labels hold plain text.
QString shown_text(const QLabel* label)
{
    return label->text();
}

// A style sheet's colour reaches the palette only when the widget is polished, which a screen that
// was never shown may not have been. Without the first line the default colour could be read.
QColor text_colour(QLabel* label)
{
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// Counts how often a widget's look is recomputed.
class StyleChangeCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False lets the event go on to the label, which restyles itself as usual while being
        // counted.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests, in the order declared, and a slot with a _data twin
// once for each row of it. Every test builds its own prompt and screen, so none depends on what
// another left behind.
class TestPageVictory : public QObject {
    Q_OBJECT
private slots:

    void the_indicators_show_the_present_state_in_their_colours_data();
    void the_indicators_show_the_present_state_in_their_colours();
    void the_indicators_follow_a_change_at_the_next_refresh();
    void an_unchanged_strip_sets_no_style_again();
    void the_strips_kept_minimum_size_is_the_group_boxs();

    void a_month_reaching_a_condition_stops_the_clock_and_asks_once_data();
    void a_month_reaching_a_condition_stops_the_clock_and_asks_once();
    void a_condition_is_announced_only_in_the_month_it_is_first_reached();
    void the_third_condition_gives_the_perfect_clear();
    void continuing_resumes_at_normal_speed_even_from_ten_times();
    void rolling_the_credits_sends_the_message_without_the_closing_question();
    void the_credits_button_asks_first_and_yes_ends_with_the_end();
    void answering_no_to_the_credits_question_plays_on();

    void the_players_bankruptcy_month_opens_no_victory_box();
};

// The setup column is a small vocabulary read by the test: "assets N" sets the total, "year YYYY"
// the year, a trailing "leading" adds sales, and "no independents" removes the rivals. "new"
// matches none of these and leaves the fresh game as it is.
void TestPageVictory::the_indicators_show_the_present_state_in_their_colours_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");

    const QColor green(u"green"_s), black(Qt::black), gray(u"#666666"_s);
    QTest::newRow("assets one dollar short") << u"assets 999999999"_s << u"assets"_s
                                             << u"💰 総資産: $999,999,999 / $1B"_s << black << false;
    // The goal itself already counts: 999,999,999 stays black and normal, 1,000,000,000 turns
    // green and bold.
    QTest::newRow("assets exactly at the goal") << u"assets 1000000000"_s << u"assets"_s
                                                << u"💰 総資産: $1,000,000,000 / $1B"_s
                                                << green << true;
    QTest::newRow("nineteen independents") << u"new"_s << u"monopoly"_s
                                           << u"⚔️ 独立企業: 19社"_s << black << false;
    QTest::newRow("no independent left") << u"no independents"_s << u"monopoly"_s
                                         << u"⚔️ 独立企業: 0社"_s << green << true;
    QTest::newRow("industry before 2035") << u"year 2034"_s << u"industry"_s
                                          << u"👑 産業首位: (10年後に判定)"_s << gray << false;
    QTest::newRow("industry led by nobody") << u"year 2035"_s << u"industry"_s
                                            << u"👑 産業首位: なし"_s << black << false;
    QTest::newRow("industries led") << u"year 2035 leading"_s << u"industry"_s
                                    << u"👑 産業首位: 不動産,エネルギー"_s << green << true;
}

void TestPageVictory::the_indicators_show_the_present_state_in_their_colours()
{
    QFETCH(QString, setup);
    QFETCH(QString, which);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);

    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    Company& player = *game.player_company;
    // Seven characters, "assets " with its space, are skipped to reach the number. update_ui shows
    // the total as set here, since no month runs to work it out anew.
    if (setup.startsWith(u"assets "_s))
        player.total_assets = setup.mid(7).toLongLong();
    // The player is at index 0, so the loop starts at 1. Odd rivals become subsidiaries and even
    // ones go bankrupt, so the count reaches 0 only if both kinds are left out of it.
    if (setup == u"no independents"_s) {
        for (size_t i = 1; i < game.companies.size(); ++i) {
            if (i % 2)
                game.companies[i]->parent_company = &player;
            else
                game.companies[i]->is_bankrupt = true;
        }
    }
    // Four characters from position 5: "year 2035 leading" gives 2035, and the trailing word is
    // left for the next check.
    if (setup.startsWith(u"year "_s))
        game.year = setup.mid(5, 4).toInt();
    if (setup.endsWith(u"leading"_s)) {
        // Sales in two types make the player lead two industries, which the label must list
        // together, separated by a comma.
        player.current_year_sales_by_type[size_t(index_of(FacilityKey::solar))] = 300;
        player.current_year_sales_by_type[size_t(index_of(FacilityKey::housing))] = 500;
    }
    screen->update_ui();

    QLabel* label = which == u"assets"_s     ? probe(screen).lbl_vic_assets()
                    : which == u"monopoly"_s ? probe(screen).lbl_vic_monopoly()
                                             : probe(screen).lbl_vic_industry();
    QCOMPARE(shown_text(label), text);
    QCOMPARE(text_colour(label), colour);
    label->ensurePolished();
    QCOMPARE(label->font().bold(), bold);
}

void TestPageVictory::the_indicators_follow_a_change_at_the_next_refresh()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Company& player = *screen->game().player_company;
    player.total_assets = VICTORY_ASSET_GOAL;
    screen->update_ui();
    QCOMPARE(text_colour(probe(screen).lbl_vic_assets()), QColor(u"green"_s));

    // Assets falling below the goal again show at once, though a victory is never taken back.
    player.total_assets = VICTORY_ASSET_GOAL - 1;
    // One dollar under the goal is enough to lose the green and the bold, so the tone has to be
    // worked out at each refresh and not remembered from the last.
    screen->update_ui();
    QCOMPARE(shown_text(probe(screen).lbl_vic_assets()), u"💰 総資産: $999,999,999 / $1B"_s);
    QCOMPARE(text_colour(probe(screen).lbl_vic_assets()), QColor(Qt::black));
    QVERIFY(!probe(screen).lbl_vic_assets()->font().bold());
}

void TestPageVictory::an_unchanged_strip_sets_no_style_again()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QList<QLabel*> labels = {probe(screen).lbl_vic_assets(), probe(screen).lbl_vic_monopoly(),
                             probe(screen).lbl_vic_industry()};
    // Installed only after the screen is built and the labels are polished, so the style changes
    // of the setup are not counted.
    StyleChangeCounter counter;
    for (QLabel* label : labels) {
        label->ensurePolished(); // an unpolished widget defers its style
        label->installEventFilter(&counter);
    }

    // Nothing changes between these refreshes, so even one style event means a style was set again
    // needlessly.
    screen->update_ui();
    screen->update_ui();
    QCOMPARE(counter.count, 0);

    // A change of tone restyles that label only.
    screen->game().player_company->total_assets = VICTORY_ASSET_GOAL;
    screen->update_ui();
    // The number of events a restyle causes is left open; what matters is that the refresh after
    // it adds none.
    QVERIFY(counter.count > 0);
    const int after_change = counter.count;
    screen->update_ui();
    QCOMPARE(counter.count, after_change);
}

// The call qualified with QGroupBox bypasses the strip's own override and measures afresh. The
// first comparison makes the strip work out its size, so each later one fails if a change of
// figures, title or font leaves an outdated size in use.
void TestPageVictory::the_strips_kept_minimum_size_is_the_group_boxs()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    VictoryStrip* strip = probe(screen).victory_strip();
    QCOMPARE(strip->minimumSizeHint(), strip->QGroupBox::minimumSizeHint());
    // Wider figures.
    screen->game().player_company->total_assets = VICTORY_ASSET_GOAL * 1000;
    screen->update_ui();
    QCOMPARE(strip->minimumSizeHint(), strip->QGroupBox::minimumSizeHint());
    // A title wider than the figures, then a bigger font, each measured again.
    strip->setTitle(strip->title().repeated(12));
    QCOMPARE(strip->minimumSizeHint(), strip->QGroupBox::minimumSizeHint());
    QFont big = strip->font();
    big.setPointSize(big.pointSize() * 3);
    strip->setFont(big);
    QCOMPARE(strip->minimumSizeHint(), strip->QGroupBox::minimumSizeHint());
}

void TestPageVictory::a_month_reaching_a_condition_stops_the_clock_and_asks_once_data()
{
    QTest::addColumn<QStringList>("reached");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("assets")
        << QStringList{u"assets"_s} << u"達成: 資産王"_s
        << u"総資産 $1,000,000,000 を達成しました！\n世界有数の巨大企業へと成長しました。"_s;
    QTest::newRow("monopoly")
        << QStringList{u"monopoly"_s} << u"達成: 支配者"_s
        << u"全企業を完全制覇しました！\nこの地域の経済は完全にあなたのものです。"_s;
    QTest::newRow("industry")
        << QStringList{u"industry"_s} << u"達成: 業界のドン"_s
        << u"不動産 業界で売上シェアNo.1を達成しました！\n業界のリーダーとしての地位を確立しました。"_s;
    // Two conditions met in the same month still open a single box, and monopoly's title and
    // message win over those of assets.
    QTest::newRow("assets and monopoly give the later title")
        << QStringList{u"assets"_s, u"monopoly"_s} << u"達成: 支配者"_s
        << u"全企業を完全制覇しました！\nこの地域の経済は完全にあなたのものです。"_s;
}

void TestPageVictory::a_month_reaching_a_condition_stops_the_clock_and_asks_once()
{
    QFETCH(QStringList, reached);
    QFETCH(QString, title);
    QFETCH(QString, message);

    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    if (reached.contains(u"assets"_s))
        reach_assets(game);
    if (reached.contains(u"monopoly"_s))
        reach_monopoly(game);
    if (reached.contains(u"industry"_s))
        reach_industry(game);
    // A speed is set first, so that the stopped clock seen while the box is open is the month's
    // doing.
    screen->set_speed(2.0);

    bool ticking_while_open = true;
    bool credits_shown_while_open = false;
    // The callback runs while the question is being asked, before process_month goes on.
    // ticking_while_open starts as true and credits_shown_while_open as false, so both checks
    // below also fail if the callback never ran.
    prompt.then_choose(ROLL_CREDITS, [&] {
        ticking_while_open = probe(screen).timer()->isActive();
        credits_shown_while_open = !probe(screen).btn_credits()->isHidden();
    });
    screen->process_month();

    const QList<ScriptedPrompt::Call> boxes = prompt.calls_of(u"choose"_s);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, message + u"\n\nおめでとうございます！\nどうしますか？"_s);
    QCOMPARE(boxes[0].buttons, ANSWERS);
    QVERIFY(!ticking_while_open);
    QVERIFY(credits_shown_while_open);
    QVERIFY(prompt.errors().isEmpty());

    const VictoryFlags& flags = game.victory_flags;
    // Each flag is compared with the row in both directions: a condition that was not set up must
    // stay false. Even the row with two conditions is short of a perfect clear.
    QCOMPARE(flags.assets, reached.contains(u"assets"_s));
    QCOMPARE(flags.monopoly, reached.contains(u"monopoly"_s));
    QCOMPARE(flags.industry, reached.contains(u"industry"_s));
    QVERIFY(!game.is_perfect_clear);
}

void TestPageVictory::a_condition_is_announced_only_in_the_month_it_is_first_reached()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    reach_assets(screen->game());
    // One answer is scripted for three months, since only the first of them may ask.
    prompt.then_choose(CONTINUE);
    screen->process_month();
    QCOMPARE(prompt.calls_of(u"choose"_s).size(), 1);

    // Still above the goal, and the clock running again: no second box, the button stays.
    QVERIFY(screen->game().player_company->total_assets >= VICTORY_ASSET_GOAL);
    screen->process_month();
    screen->process_month();
    QCOMPARE(prompt.calls_of(u"choose"_s).size(), 1);
    QVERIFY(prompt.errors().isEmpty());
    QVERIFY(probe(screen).timer()->isActive());
    QVERIFY(!probe(screen).btn_credits()->isHidden());
}

void TestPageVictory::the_third_condition_gives_the_perfect_clear()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    reach_assets(game);
    prompt.then_choose(CONTINUE);
    screen->process_month();

    // Assets were announced a month earlier; these two complete the set together. That gives one
    // box, with the title of the perfect clear in place of either condition's own.
    reach_monopoly(game);
    reach_industry(game);
    prompt.then_choose(CONTINUE);
    screen->process_month();

    const QList<ScriptedPrompt::Call> boxes = prompt.calls_of(u"choose"_s);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, u"完全制覇！！"_s);
    QCOMPARE(boxes[1].text,
             u"すべての勝利条件を達成しました！\nあなたは伝説の経営者です。\n\nおめでとうございます！\nどうしますか？"_s);
    QCOMPARE(boxes[1].buttons, ANSWERS);
    QVERIFY(game.is_perfect_clear);

    // With all three flags set there is nothing left to announce, so the count stays at two.
    screen->process_month();
    QCOMPARE(prompt.calls_of(u"choose"_s).size(), 2);
    QVERIFY(prompt.errors().isEmpty());
}

void TestPageVictory::continuing_resumes_at_normal_speed_even_from_ten_times()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    reach_monopoly(screen->game());
    screen->set_speed(10.0);
    Emitted emitted;
    record_game_over(*screen, emitted);

    prompt.then_choose(CONTINUE);
    screen->process_month();

    QCOMPARE(emitted.count, 0);
    QVERIFY(probe(screen).timer()->isActive());
    // The interval is back at 2000 ms with the normal-speed label, so the speed of 10 set before
    // the box is not restored.
    QCOMPARE(probe(screen).timer()->interval(), 2000);
    QCOMPARE(probe(screen).current_speed_str(), u"再生"_s);
    QVERIFY(probe(screen).lbl_date()->text().endsWith(u"(再生)"_s));
    QVERIFY(!probe(screen).btn_credits()->isHidden());
}

void TestPageVictory::rolling_the_credits_sends_the_message_without_the_closing_question()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    Company* player = game.player_company;
    reach_assets(game);
    // These two buildings are the 2 expected below; the ownerless farm at (7, 7) must not raise
    // the count.
    game.cell(5, 5).set_facility(FacilityKey::factory, player);
    game.cell(6, 6).set_facility(FacilityKey::farm, player);
    // Neither a subsidiary's building nor an ownerless one is the player's.
    Company* sub = game.companies[4].get();
    sub->parent_company = player;
    Company* bankrupt_sub = game.companies[9].get();
    bankrupt_sub->parent_company = player;
    bankrupt_sub->is_bankrupt = true;
    game.cell(7, 7).set_facility(FacilityKey::farm, nullptr);
    screen->set_speed(4.0);
    Emitted emitted;
    record_game_over(*screen, emitted);

    prompt.then_choose(ROLL_CREDITS);
    screen->process_month();

    QCOMPARE(emitted.count, 1);
    QCOMPARE(emitted.title, u"達成: 資産王"_s);
    // Only the start and the end are matched, which leaves the amount between them free.
    QVERIFY(emitted.message.startsWith(u"総資産 $"_s));
    QVERIFY(emitted.message.endsWith(u"を達成しました！\n世界有数の巨大企業へと成長しました。"_s));
    QVERIFY(!emitted.message.contains(u"おめでとうございます！"_s));
    QCOMPARE(emitted.company, player);
    QCOMPARE(emitted.buildings, 2);
    // Subsidiaries come in the order of the company list, index 4 before index 9, and a bankrupt
    // one is still included.
    QCOMPARE(emitted.subsidiaries, (QList<Company*>{sub, bankrupt_sub}));
    QVERIFY(!emitted.ticking);
    QVERIFY(!probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).current_speed_str(), u"停止"_s);
}

void TestPageVictory::the_credits_button_asks_first_and_yes_ends_with_the_end()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    reach_monopoly(game);
    prompt.then_choose(CONTINUE);
    screen->process_month();
    QVERIFY(probe(screen).timer()->isActive());

    // The subsidiary and the building are added after the victory month, so the signal must carry
    // the state at the click and not the one at the time of the victory.
    Company* sub = game.companies[2].get();
    sub->parent_company = game.player_company;
    game.cell(1, 1).set_facility(FacilityKey::solar, game.player_company);
    Emitted emitted;
    record_game_over(*screen, emitted);
    prompt.then_yes_no(true);
    // click() runs the whole exchange before returning: the question, the scripted yes and the
    // signal.
    probe(screen).btn_credits()->click();

    // Every unsaved month ends with the roll: the return to the title's question, No first.
    QCOMPARE(prompt.calls().last().text,
             u"現在のゲームを終了してタイトルに戻りますか？\n(セーブされていない内容は失われます)"_s);
    QVERIFY(prompt.calls().last().discards);
    QCOMPARE(emitted.count, 1);
    QCOMPARE(emitted.title, u"THE END"_s);
    QCOMPARE(emitted.message, u"Thanks for playing!"_s);
    QCOMPARE(emitted.company, game.player_company);
    QCOMPARE(emitted.buildings, 1);
    QCOMPARE(emitted.subsidiaries, QList<Company*>{sub});
    QVERIFY(!emitted.ticking);
    QCOMPARE(probe(screen).current_speed_str(), u"停止"_s);
    // Still the one box from the victory month: the button asks a yes-or-no question and does not
    // open the victory choice again.
    QCOMPARE(prompt.calls_of(u"choose"_s).size(), 1);
}

void TestPageVictory::answering_no_to_the_credits_question_plays_on()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    reach_monopoly(screen->game());
    prompt.then_choose(CONTINUE);
    screen->process_month();
    screen->set_speed(4.0);
    Emitted emitted;
    record_game_over(*screen, emitted);
    bool ticking_while_asked = true;
    // Starts as true for the same reason as in the month test: the clock must be seen stopped
    // while the question is open.
    prompt.then_yes_no(false, [&] { ticking_while_asked = probe(screen).timer()->isActive(); });

    probe(screen).btn_credits()->click();

    QCOMPARE(emitted.count, 0);
    QVERIFY(!ticking_while_asked);
    QVERIFY(probe(screen).timer()->isActive());
    // As after continuing from a victory, play resumes at 2000 ms and not at the speed of 4 set
    // before the click.
    QCOMPARE(probe(screen).timer()->interval(), 2000);
    QVERIFY(prompt.errors().isEmpty());
}

void TestPageVictory::the_players_bankruptcy_month_opens_no_victory_box()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    Company& player = *game.player_company;
    // The third month in the red, with nothing left to sell; every rival is gone, so
    // the month would otherwise also leave no independent company.
    player.cash = -1;
    // Two months are already counted, so this one, ending with cash below zero, is the third and
    // makes the player bankrupt.
    player.bankruptcy_count = 2;
    reach_monopoly(game);
    screen->set_speed(2.0);
    Emitted emitted;
    record_game_over(*screen, emitted);

    screen->process_month();

    QVERIFY(player.is_bankrupt);
    QCOMPARE(emitted.count, 1);
    QCOMPARE(emitted.title, u"GAME OVER"_s);
    QVERIFY(prompt.calls_of(u"choose"_s).isEmpty());
    QVERIFY(prompt.errors().isEmpty());
    // No rival is independent and the label below says 0, yet the flag stays unset: the bankruptcy
    // keeps the month from counting as a victory.
    QVERIFY(!game.victory_flags.monopoly);
    QVERIFY(probe(screen).btn_credits()->isHidden());
    QVERIFY(!probe(screen).timer()->isActive());
    // The step went on after the game over: the strip shows the month's state.
    QCOMPARE(shown_text(probe(screen).lbl_vic_monopoly()), u"⚔️ 独立企業: 0社"_s);
}

QTEST_MAIN(TestPageVictory)
#include "test_page_victory.moc"
