/*
 * Drives a whole GameScreen through its buttons, keys and signals and reads the widgets back
 * through probe(), which gives access to its inner parts. A ScriptedPrompt answers the questions
 * that the screen asks, so replies have to be queued before the action that asks. Many tests
 * change the game model directly and then call the update method or emit the signal that should
 * carry the change to the screen. That separates what the model holds from what the widgets show.
 * Dates, texts and amounts are literals for a game that starts in April 2025.
 */
#include "game_screen_probe.h"
#include "model/company.h"
#include "recording_music.h"
#include "scripted_prompt.h"
#include "ui/pages/game_screen.h"
#include "ui/map/map_tile.h"
#include "ui/cards/resource_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Seed 7 makes each game the same. The screen gets the prompt as a plain pointer, so the prompt
// must outlive it. The tests declare the prompt first, which makes it the last to be destroyed.
std::unique_ptr<GameScreen> new_screen(ScriptedPrompt& prompt, const QString& name = u"テスト社"_s,
                                       Money cash = 2'000'000)
{
    return std::make_unique<GameScreen>(name, cash, nullptr, std::make_unique<Random>(7), &prompt);
}

// Counts from 0. The opening lines of a new game take 0 and 1, so the first line a test adds is
// number 2.
QTextBlock log_line(const GameScreen& screen, int n)
{
    return probe(screen).msg_log()->document()->findBlockByNumber(n);
}

// The colour and weight of the character at `position` in a log line.
QTextCharFormat format_at(const QTextBlock& block, int position)
{
    // A fragment is a run of characters with the same format, and its position counts from the
    // start of the document. Subtracting the block's position makes it relative to the line: a
    // block at 30 with a fragment at 42 of length 5 covers positions 12 to 16. A position beyond
    // the line gives a default format, with no colour set.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (position >= f.position() - block.position() &&
            position < f.position() - block.position() + f.length())
            return f.charFormat();
    }
    return {};
}

} // namespace

class TestGameScreen : public QObject {
    Q_OBJECT
private slots:
    void a_new_game_shows_the_date_without_speed_and_a_plain_economy_word();
    void a_new_game_opens_the_log_with_two_dated_lines();
    void a_new_game_plays_the_game_music_in_a_loop();
    void a_new_game_stands_paused_on_the_palette_tab_with_nothing_selected();
    void the_status_line_shows_the_players_figures_with_dollar_amounts();
    void the_speed_buttons_set_interval_and_speed_text_data();
    void the_speed_buttons_set_interval_and_speed_text();
    void pausing_stops_the_clock_and_shows_stopped();
    void the_economy_word_needs_five_percent_and_the_colour_follows_one_data();
    void the_economy_word_needs_five_percent_and_the_colour_follows_one();
    void zoom_stays_within_its_limits_and_every_press_refreshes_the_map();
    void zoom_sizes_tiles_and_icons_by_truncation();
    void other_keys_do_not_zoom();
    void clicking_the_selected_palette_button_again_clears_the_selection();
    void clicking_another_palette_button_switches_the_first_off();
    void renaming_takes_the_name_as_typed_unless_cancelled_or_empty_data();
    void renaming_takes_the_name_as_typed_unless_cancelled_or_empty();
    void answering_no_to_the_return_question_resumes_at_normal_speed_data();
    void answering_no_to_the_return_question_resumes_at_normal_speed();
    void answering_yes_to_the_return_question_returns_to_the_title();
    void the_players_bankruptcy_stops_the_clock_and_ends_the_game();
    void a_month_advances_the_header_and_dates_later_log_lines();
    void a_changed_cell_is_refreshed_at_the_current_zoom();
    void a_map_change_refreshes_every_tile();
    void update_ui_feeds_the_resource_panels_with_the_players_records();
    void the_log_scrolls_to_its_last_line();
    void the_group_titles_have_room_for_their_emoji();
    void player_names_are_plain_text_in_status_log_and_tooltips_data();
    void player_names_are_plain_text_in_status_log_and_tooltips();
};

void TestGameScreen::a_new_game_shows_the_date_without_speed_and_a_plain_economy_word()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // No speed stands in brackets until one has been set. After a pause the header does show one,
    // namely "(停止)".
    QCOMPARE(probe(screen).lbl_date()->text(), u"📅 2025年4月"_s);
    QCOMPARE(probe(screen).lbl_economy()->text(), u"景気: 普通"_s);
    // The label starts without a style. An update of the header sets one even for an unchanged
    // economy, where the colour is then black.
    QCOMPARE(probe(screen).lbl_economy()->styleSheet(), QString());
    QVERIFY(probe(screen).btn_credits()->isHidden());
}

void TestGameScreen::a_new_game_opens_the_log_with_two_dated_lines()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt, u"テスト社"_s, 10'000'000);
    QCOMPARE(probe(screen).msg_log()->document()->blockCount(), 2);

    const QTextBlock first = log_line(*screen, 0);
    QCOMPARE(first.text(), u"[2025年4月] 【ゲーム開始】 テスト社 (資金: $10,000,000)"_s);
    QCOMPARE(format_at(first, 0).foreground().color(), QColor(u"blue"_s));
    QCOMPARE(format_at(first, 0).fontWeight(), int(QFont::Bold));
    // The length of the date stamp, 10 characters here, is the position where the message itself
    // begins. Both opening lines carry the same stamp, so the value serves for the second one too.
    const int text_start = int(u"[2025年4月] "_s.size());
    QCOMPARE(format_at(first, text_start).foreground().color(), QColor(u"blue"_s));
    // Only the stamp is bold. The message after it shares the colour but not the weight.
    QVERIFY(format_at(first, text_start).fontWeight() != int(QFont::Bold));

    const QTextBlock second = log_line(*screen, 1);
    QCOMPARE(second.text(),
             u"[2025年4月] 勝利条件: ①資産10億ドル ②完全独占 ③産業別1位(10年後以降)"_s);
    QCOMPARE(format_at(second, text_start).foreground().color(), QColor(u"black"_s));
}

void TestGameScreen::a_new_game_plays_the_game_music_in_a_loop()
{
    RecordingMusic music;
    ScriptedPrompt prompt;
    // Built directly because new_screen() takes no music player. The track is requested during
    // construction, so no further call is needed before the check.
    GameScreen screen(u"テスト社"_s, 2'000'000, nullptr, std::make_unique<Random>(7), &prompt, &music);
    QCOMPARE(music.played, QStringList{u"bgm_game.mp3"_s});
    QCOMPARE(music.loops, QList<bool>{true});
}

void TestGameScreen::a_new_game_stands_paused_on_the_palette_tab_with_nothing_selected()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QVERIFY(!probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).current_speed_str(), u"停止"_s);
    QCOMPARE(probe(screen).tabs()->count(), 6);
    QCOMPARE(probe(screen).tabs()->currentIndex(), 0);
    QCOMPARE(probe(screen).tabs()->tabText(5), u"📈 経営分析"_s);
    // The selection is an optional, and a new screen holds no value at all.
    QVERIFY(!probe(screen).selected_build_key());
    QCOMPARE(probe(screen).zoom_level(), 1.0);
    QCOMPARE(probe(screen).build_btns().size(), FACILITY_COUNT);
    for (QPushButton* b : probe(screen).build_btns())
        QVERIFY(!b->isChecked());
    // Index 6 is the solar plant, so this also pins the order of the palette. The label puts the
    // icon and name on one line and the price on the next.
    QCOMPARE(probe(screen).build_btns()[6]->text(), u"☀️ 太陽光\n$400,000"_s);
    QCOMPARE(probe(screen).tiles().size(), 40);
    // The diagonals check the index order with few comparisons: for r = 3, tiles()[3][3] must
    // report x() 3 and tiles()[3][36] must report y() 36.
    for (int r = 0; r < 40; ++r) {
        QCOMPARE(probe(screen).tiles()[r].size(), 40);
        QCOMPARE(probe(screen).tiles()[r][r]->x(), r);
        QCOMPARE(probe(screen).tiles()[r][39 - r]->y(), 39 - r);
        // Compares addresses, not contents: a tile has to refer to the game's own cell, or later
        // changes to the map would not show in it.
        QCOMPARE(&probe(screen).tiles()[r][5]->cell(), &screen->game().cell(r, 5));
    }
    QCOMPARE(probe(screen).tiles()[3][7]->width(), 50);
}

void TestGameScreen::the_status_line_shows_the_players_figures_with_dollar_amounts()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QCOMPARE(probe(screen).lbl_player_status()->text(),
             u"【テスト社】 資金: $2,000,000 | 総資産: $2,000,000 | 今月収益: $0"_s);
    Company& player = *screen->game().player_company;
    // Values are written straight into the company, and update_ui() then only displays them. The
    // total assets stay at $2,000,000 although the cash is negative, so nothing is recomputed
    // here. Minus signs come after the dollar sign.
    player.cash = -1234;
    player.monthly_profit = -56789;
    screen->update_ui();
    QCOMPARE(probe(screen).lbl_player_status()->text(),
             u"【テスト社】 資金: $-1,234 | 総資産: $2,000,000 | 今月収益: $-56,789"_s);
}

void TestGameScreen::the_speed_buttons_set_interval_and_speed_text_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("speed");
    // The interval is 2000 ms divided by the speed factor: 2000 / 4 = 500 and 2000 / 10 = 200.
    // Normal speed shows a word where the others show their factor.
    QTest::newRow("play") << 0 << 2000 << u"再生"_s;
    QTest::newRow("x2") << 1 << 1000 << u"x2"_s;
    QTest::newRow("x4") << 2 << 500 << u"x4"_s;
    QTest::newRow("x10") << 3 << 200 << u"x10"_s;
}

void TestGameScreen::the_speed_buttons_set_interval_and_speed_text()
{
    QFETCH(int, button);
    QFETCH(int, interval);
    QFETCH(QString, speed);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // The order matches the `button` column of the table, which is used as an index.
    const QList<QPushButton*> buttons = {probe(screen).btn_play(), probe(screen).btn_x2(), probe(screen).btn_x4(),
                                         probe(screen).btn_x10()};
    buttons[button]->click();
    QVERIFY(probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).timer()->interval(), interval);
    QCOMPARE(probe(screen).current_speed_str(), speed);
    QCOMPARE(probe(screen).lbl_date()->text(), u"📅 2025年4月 (%1)"_s.arg(speed));
}

void TestGameScreen::pausing_stops_the_clock_and_shows_stopped()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // The clock has to run first, since a new screen is already stopped and pausing it would prove
    // little.
    probe(screen).btn_x4()->click();
    probe(screen).btn_pause()->click();
    QVERIFY(!probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).lbl_date()->text(), u"📅 2025年4月 (停止)"_s);
}

void TestGameScreen::the_economy_word_needs_five_percent_and_the_colour_follows_one_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("color");
    // Word and colour have different limits. At 1.05 and 0.95 the word is still the plain one
    // while the colour has already changed; 1.06 and 0.94 change the word too. Exactly 5 percent
    // is therefore not enough for the word.
    QTest::newRow("1.05") << 1.05 << u"普通"_s << u"green"_s;
    QTest::newRow("1.06") << 1.06 << u"好景気"_s << u"green"_s;
    QTest::newRow("0.95") << 0.95 << u"普通"_s << u"red"_s;
    QTest::newRow("0.94") << 0.94 << u"不況"_s << u"red"_s;
    QTest::newRow("1.0") << 1.0 << u"普通"_s << u"black"_s;
    QTest::newRow("1.2") << 1.2 << u"好景気"_s << u"green"_s;
    QTest::newRow("0.8") << 0.8 << u"不況"_s << u"red"_s;
}

void TestGameScreen::the_economy_word_needs_five_percent_and_the_colour_follows_one()
{
    QFETCH(double, factor);
    QFETCH(QString, word);
    QFETCH(QString, color);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    screen->game().economy_factor = factor;
    // The header reads the factor only when it is updated, so the call has to follow the
    // assignment.
    screen->update_header();
    QCOMPARE(probe(screen).lbl_economy()->text(), u"景気: "_s + word);
    QCOMPARE(probe(screen).lbl_economy()->styleSheet(), u"color: %1; font-weight: bold;"_s.arg(color));
}

void TestGameScreen::zoom_stays_within_its_limits_and_every_press_refreshes_the_map()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    // Each press adds 0.2, so five presses lead from 1.0 to 2.0. The other five must leave it
    // there.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Z);
    QCOMPARE(probe(screen).zoom_level(), 2.0);
    // Sizes scale from a tile of 50 and an icon of 24, giving 100 and 48 at zoom 2.0.
    QCOMPARE(probe(screen).tiles()[0][0]->width(), 100);
    QCOMPARE(probe(screen).tiles()[0][0]->font_size(), 48);

    // A cell changed behind the map's back shows only once a refresh comes.
    game.cell(0, 0).set_facility(FacilityKey::housing, game.player_company);
    QCOMPARE(probe(screen).tiles()[0][0]->text(), QString());
    // The zoom is already at its limit, yet the press still has to redraw the map, or the new
    // house would stay invisible.
    QTest::keyClick(screen.get(), Qt::Key_Z);
    QCOMPARE(probe(screen).zoom_level(), 2.0);
    QCOMPARE(probe(screen).tiles()[0][0]->text(), facility(FacilityKey::housing).icon);

    // Eight presses lead from 2.0 down to 0.4, and the last two meet the lower limit.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(screen.get(), Qt::Key_X);
    QCOMPARE(probe(screen).zoom_level(), 0.4);
    game.cell(0, 1).set_facility(FacilityKey::farm, game.player_company);
    QTest::keyClick(screen.get(), Qt::Key_X);
    QCOMPARE(probe(screen).zoom_level(), 0.4);
    // 50 * 0.4 = 20, while 24 * 0.4 = 9.6 is cut to 9 and not rounded up to 10.
    QCOMPARE(probe(screen).tiles()[0][1]->width(), 20);
    QCOMPARE(probe(screen).tiles()[0][1]->font_size(), 9);
    QCOMPARE(probe(screen).tiles()[0][1]->text(), facility(FacilityKey::farm).icon);
}

void TestGameScreen::zoom_sizes_tiles_and_icons_by_truncation()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // 1.0 + 0.2 + 0.2 + 0.2 falls just short of 1.6 in binary.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Z);
    // The expected value repeats the additions instead of using 1.6. The product lies so close to
    // 80 that the last bit decides whether the cast gives 79 or 80, and both sides must round
    // alike. The icon size is clearer: 24 * 1.6 = 38.4 gives 38.
    QCOMPARE(screen->tile_size(), int(50 * (1.0 + 0.2 + 0.2 + 0.2)));
    QCOMPARE(probe(screen).tiles()[10][10]->width(), screen->tile_size());
    QCOMPARE(probe(screen).tiles()[10][10]->font_size(), int(24 * (1.0 + 0.2 + 0.2 + 0.2)));
}

void TestGameScreen::other_keys_do_not_zoom()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QTest::keyClick(screen.get(), Qt::Key_A);
    QTest::keyClick(screen.get(), Qt::Key_Space);
    QCOMPARE(probe(screen).zoom_level(), 1.0);
}

void TestGameScreen::clicking_the_selected_palette_button_again_clears_the_selection()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    probe(screen).build_btns()[3]->click();
    QVERIFY(probe(screen).build_btns()[3]->isChecked());
    QCOMPARE(probe(screen).selected_build_key(), std::optional(FacilityKey::farm));
    // In an exclusive Qt button group a click cannot uncheck the checked button, so the screen
    // must allow this itself and clear the selected key along with it.
    probe(screen).build_btns()[3]->click();
    QVERIFY(!probe(screen).build_btns()[3]->isChecked());
    QVERIFY(!probe(screen).selected_build_key());
}

void TestGameScreen::clicking_another_palette_button_switches_the_first_off()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    probe(screen).build_btns()[0]->click();
    // Selecting index 8 without first clicking index 0 again must leave one button checked, with
    // the stored key following the new button.
    probe(screen).build_btns()[8]->click();
    QVERIFY(!probe(screen).build_btns()[0]->isChecked());
    QVERIFY(probe(screen).build_btns()[8]->isChecked());
    QCOMPARE(probe(screen).selected_build_key(), std::optional(FacilityKey::waterworks));
}

void TestGameScreen::renaming_takes_the_name_as_typed_unless_cancelled_or_empty_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("new name") << true << u"新社名"_s << u"新社名"_s;
    // Names are neither trimmed nor tested for visible characters: three spaces count as a name,
    // and only a truly empty string keeps the old one.
    QTest::newRow("only spaces") << true << u"   "_s << u"   "_s;
    QTest::newRow("untrimmed") << true << u" 社 "_s << u" 社 "_s;
    QTest::newRow("empty") << true << QString() << u"テスト社"_s;
    QTest::newRow("cancelled") << false << u"別名"_s << u"テスト社"_s;
    QTest::newRow("the longest name") << true << QString(Company::MAX_NAME_LENGTH, u'長')
                                      << QString(Company::MAX_NAME_LENGTH, u'長');
    // An overlong input is cut to the maximum length and then accepted, not refused as an empty
    // one is.
    QTest::newRow("a longer name is cut") << true << QString(100'000, u'長')
                                          << QString(Company::MAX_NAME_LENGTH, u'長');
}

void TestGameScreen::renaming_takes_the_name_as_typed_unless_cancelled_or_empty()
{
    QFETCH(bool, confirmed);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    ScriptedPrompt prompt;
    // Queued before the click, because the question is asked and answered while click() runs. No
    // value stands for a cancelled dialog, which differs from a confirmed empty text.
    prompt.then_text(confirmed ? std::optional(typed) : std::nullopt);
    auto screen = new_screen(prompt);
    probe(screen).btn_rename()->click();

    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls()[0].title, u"社名変更"_s);
    QCOMPARE(prompt.calls()[0].text, u"新しい社名を入力してください:"_s);
    // The dialog starts with the current name, so confirming it unchanged keeps the name.
    QCOMPARE(prompt.calls()[0].initial, u"テスト社"_s);
    QCOMPARE(screen->game().player_company->name, name);
    // No update is called here: renaming has to refresh the status line itself.
    QVERIFY(probe(screen).lbl_player_status()->text().startsWith(u"【%1】"_s.arg(name)));
}

void TestGameScreen::answering_no_to_the_return_question_resumes_at_normal_speed_data()
{
    QTest::addColumn<int>("before"); // 0 stopped, otherwise the speed factor
    QTest::newRow("from stopped") << 0;
    QTest::newRow("from x10") << 10;
}

void TestGameScreen::answering_no_to_the_return_question_resumes_at_normal_speed()
{
    QFETCH(int, before);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // A value of 0 leaves the screen as it was built, which is stopped.
    if (before > 0)
        screen->set_speed(before);
    QString date_while_open;
    // Starts as true, so the later check fails if the callback never runs.
    bool ticking_while_open = true;
    // The callback runs while the question is open, the one moment at which the pause can be
    // observed. Afterwards the clock is already running again.
    prompt.then_yes_no(false, [&] {
        date_while_open = probe(screen).lbl_date()->text();
        ticking_while_open = probe(screen).timer()->isActive();
    });
    bool returned = false;
    connect(screen.get(), &GameScreen::title_requested, [&] { returned = true; });

    probe(screen).btn_title()->click();

    QCOMPARE(prompt.calls_of(u"yes_no"_s).size(), 1);
    QCOMPARE(prompt.calls()[0].title, u"確認"_s);
    QCOMPARE(prompt.calls()[0].text,
             u"現在のゲームを終了してタイトルに戻りますか？\n(セーブされていない内容は失われます)"_s);
    // The question is marked as one that discards something, in line with its warning about
    // unsaved progress.
    QVERIFY(prompt.calls()[0].discards);
    QCOMPARE(date_while_open, u"📅 2025年4月 (停止)"_s);
    QVERIFY(!ticking_while_open);
    QVERIFY(!returned);
    // Answering no does not restore the earlier state: a game that was stopped starts to run, and
    // one at x10 drops to normal speed with its 2000 ms interval.
    QVERIFY(probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).timer()->interval(), 2000);
    QCOMPARE(probe(screen).lbl_date()->text(), u"📅 2025年4月 (再生)"_s);
}

void TestGameScreen::answering_yes_to_the_return_question_returns_to_the_title()
{
    ScriptedPrompt prompt;
    prompt.then_yes_no(true);
    auto screen = new_screen(prompt);
    // Starting the clock first makes the stop visible. After a yes it stays stopped, unlike after
    // a no.
    screen->set_speed(2.0);
    // A counter instead of a flag, so that a signal sent twice would be noticed.
    int returned = 0;
    connect(screen.get(), &GameScreen::title_requested, [&] { ++returned; });
    screen->confirm_return_title();
    QCOMPARE(returned, 1);
    QVERIFY(!probe(screen).timer()->isActive());
    QCOMPARE(probe(screen).current_speed_str(), u"停止"_s);
}

void TestGameScreen::the_players_bankruptcy_stops_the_clock_and_ends_the_game()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    // The player owns a house on the map, yet the end of the game is expected to report 0
    // buildings and no subsidiaries.
    game.cell(2, 2).set_facility(FacilityKey::housing, game.player_company);
    screen->set_speed(4.0);

    int emitted = 0;
    bool ticking_at_signal = true;
    QString title, message;
    Company* company = nullptr;
    // This value and the list with a null entry differ from what is expected, so a signal that
    // passed nothing cannot look like a correct one.
    int buildings = -1;
    QList<Company*> subsidiaries{nullptr};
    connect(screen.get(), &GameScreen::game_ended,
            [&](const QString& t, const QString& m, Company* c, int b, const QList<Company*>& s) {
                ++emitted;
                // Read inside the handler, because the order matters: the clock must already stand
                // still when game_ended is sent, not merely after it returns.
                ticking_at_signal = probe(screen).timer()->isActive();
                title = t;
                message = m;
                company = c;
                buildings = b;
                subsidiaries = s;
            });
    // The model's signal is sent by hand, without playing the company into ruin. The connected
    // handlers run before this statement ends.
    emit game.player_bankrupt();

    QCOMPARE(emitted, 1);
    QVERIFY(!ticking_at_signal);
    QCOMPARE(probe(screen).current_speed_str(), u"停止"_s);
    QCOMPARE(title, u"GAME OVER"_s);
    QCOMPARE(message, u"資金が尽き、会社が倒産しました...\n再起をかけて出直しましょう。"_s);
    QCOMPARE(company, game.player_company);
    QCOMPARE(buildings, 0);
    QVERIFY(subsidiaries.isEmpty());
}

void TestGameScreen::a_month_advances_the_header_and_dates_later_log_lines()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    screen->process_month();
    // Processing a month by hand does not start the clock, so the header moves on to May and shows
    // the stopped state.
    QCOMPARE(probe(screen).lbl_date()->text(), u"📅 2025年5月 (停止)"_s);
    screen->add_log(u"配当"_s, u"green"_s);
    // The new entry follows the two opening lines. Its stamp uses the date at the time of logging,
    // so those two keep April.
    const QTextBlock line = log_line(*screen, 2);
    QCOMPARE(line.text(), u"[2025年5月] 配当"_s);
    QCOMPARE(format_at(line, 0).foreground().color(), QColor(u"green"_s));
}

void TestGameScreen::a_changed_cell_is_refreshed_at_the_current_zoom()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QTest::keyClick(screen.get(), Qt::Key_X); // zoom 0.8: size 40, icon 19
    Game& game = screen->game();
    // The last argument is the level, which returns in the tooltip as Lv2.
    game.cell(5, 6).set_facility(FacilityKey::factory, game.companies[3].get(), 2);
    // Setting the facility alone does not reach the map. The signal names the cell, and the tile
    // must then be drawn for the current zoom, not for the default size.
    emit game.cell_changed(5, 6);
    MapTile* tile = probe(screen).tiles()[5][6];
    QCOMPARE(tile->text(), facility(FacilityKey::factory).icon);
    QCOMPARE(tile->font_size(), 19);
    QCOMPARE(tile->width(), 40);
    QCOMPARE(tile->toolTip(), u"工場 (Lv2)\n所有: %1"_s.arg(game.companies[3]->name));
}

void TestGameScreen::a_map_change_refreshes_every_tile()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Game& game = screen->game();
    game.cell(0, 0).set_facility(FacilityKey::housing, game.companies[1].get());
    game.cell(39, 39).set_facility(FacilityKey::housing, game.companies[1].get());
    // The tiles must first show the owner, so that the later change to no owner is a real one.
    emit game.cell_changed(0, 0);
    emit game.cell_changed(39, 39);

    // A bankruptcy frees every tile of the company and reports the whole map at once.
    game.cell(0, 0).owner = nullptr;
    game.cell(39, 39).owner = nullptr;
    emit game.map_changed();

    QCOMPARE(probe(screen).tiles()[0][0]->toolTip(), u"住居 (Lv1)\n所有: なし"_s);
    QCOMPARE(probe(screen).tiles()[39][39]->toolTip(), u"住居 (Lv1)\n所有: なし"_s);
}

void TestGameScreen::update_ui_feeds_the_resource_panels_with_the_players_records()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    Company& player = *screen->game().player_company;
    // The values are supply, need, their difference and the money from trading. The bar shows
    // supply as a share of need: 20 * 100 / 30 is cut to 66, and 50 against 20 is held at 100.
    // With a need of 0, food shows a full bar.
    player.res(Resource::power) = {20, 30, -10, -15'000};
    player.res(Resource::water) = {50, 20, 30, 22'500};
    player.res(Resource::food) = {35, 0, 35, 0};
    screen->update_ui();
    QCOMPARE(probe(screen).panel_power()->bar->value(), 66);
    QCOMPARE(probe(screen).panel_water()->bar->value(), 100);
    QCOMPARE(probe(screen).panel_food()->bar->value(), 100);
    QVERIFY(probe(screen).panel_power()->lbl_detail->text().contains(u"$-15,000"_s));
    // Income carries a plus sign in front of the dollar sign, while a loss has its minus sign
    // after it.
    QVERIFY(probe(screen).panel_water()->lbl_detail->text().contains(u"+$22,500"_s));
    QVERIFY(probe(screen).panel_food()->lbl_detail->text().contains(u"$1,000.0"_s));

    // Unit prices follow the economy. At 1.1 power costs $2,200.0, which is 2,000 * 1.1, and water
    // $1,650.0, which is 1,500 * 1.1, although the company's records are unchanged.
    screen->game().economy_factor = 1.1;
    screen->update_ui();
    QVERIFY(probe(screen).panel_power()->lbl_detail->text().contains(u"$2,200.0"_s));
    QVERIFY(probe(screen).panel_water()->lbl_detail->text().contains(u"$1,650.0"_s));
}

void TestGameScreen::the_log_scrolls_to_its_last_line()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    screen->resize(1600, 900);
    screen->show();
    // The scroll range depends on the laid out size of the log, which is only settled once the
    // window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    for (int i = 0; i < 30; ++i)
        screen->add_log(u"行 %1"_s.arg(i));
    QScrollBar* bar = probe(screen).msg_log()->verticalScrollBar();
    // Without this check a log that fits on its page would pass, since value and maximum would
    // both be 0.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestGameScreen::the_group_titles_have_room_for_their_emoji()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    QStringList titles;
    for (QGroupBox* box : screen->findChildren<QGroupBox*>()) {
        // Boxes without a title have no label that could be cut off.
        if (box->title().isEmpty())
            continue;
        titles << box->title();
        QStyleOptionGroupBox option;
        // initFrom() copies general widget state such as the rectangle and font metrics, but not
        // the title or the parts to lay out. These are set by hand, or the style would compute the
        // label for an empty text.
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The title is measured in bold, so a label rectangle sized for the regular weight can
        // turn out too narrow.
        QFont bold = box->font();
        bold.setBold(true);
        QVERIFY2(label.width() >= QFontMetrics(bold).horizontalAdvance(box->title()),
                 qPrintable(box->title()));
    }
    // Sorted so that the order in which the children are found does not matter. Comparing the full
    // list also proves that both boxes went through the width check.
    titles.sort();
    QCOMPARE(titles, (QStringList{u"メッセージログ"_s, u"🏆 勝利条件の進捗状況"_s}));
}

void TestGameScreen::player_names_are_plain_text_in_status_log_and_tooltips_data()
{
    QTest::addColumn<QString>("name");
    // The tags would vanish or turn into formatting if read as HTML, and the entities would show
    // as "<&". In each case the displayed text would differ from the typed name.
    QTest::newRow("bold tag") << u"<b>x</b>"_s;
    QTest::newRow("image tag") << u"<img src=x>"_s;
    QTest::newRow("entity") << u"&lt;&amp;"_s;
}

void TestGameScreen::player_names_are_plain_text_in_status_log_and_tooltips()
{
    QFETCH(QString, name);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt, name);
    // A QLabel guesses the format by default and would treat a name with a tag as rich text, so
    // the format has to be fixed.
    QCOMPARE(probe(screen).lbl_player_status()->textFormat(), Qt::PlainText);
    QVERIFY(probe(screen).lbl_player_status()->text().startsWith(u"【%1】"_s.arg(name)));
    // The document's text is compared: had the line been inserted as HTML, the tags would be
    // missing from it.
    QCOMPARE(log_line(*screen, 0).text(),
             u"[2025年4月] 【ゲーム開始】 %1 (資金: $2,000,000)"_s.arg(name));

    // The second round takes the name through the rename dialog, since a name given at the start
    // and one typed later reach the screen by different paths.
    prompt.then_text(u"新 "_s + name);
    screen->rename_player_company();
    Game& game = screen->game();
    QVERIFY(probe(screen).lbl_player_status()->text().startsWith(u"【新 %1】"_s.arg(name)));
    screen->add_log(game.player_company->name + u" が倒産しました。"_s, u"red"_s);
    QCOMPARE(log_line(*screen, 2).text(), u"[2025年4月] 新 %1 が倒産しました。"_s.arg(name));

    game.cell(1, 1).set_facility(FacilityKey::commercial, game.player_company);
    screen->refresh_tile(1, 1);
    const QString tip = probe(screen).tiles()[1][1]->toolTip();
    // A tooltip window shows plain text when the text does not look like markup.
    QCOMPARE(tip, u"商業 (Lv1)\n所有: 新 "_s + name);
    // Qt's guess mainly looks for a tag before the first line break. The facility stands on the
    // first line and the owner on the second, so a name with a tag does not turn the tooltip into
    // markup. Moving the name to the first line would change that.
    QVERIFY(!Qt::mightBeRichText(tip));
}

QTEST_MAIN(TestGameScreen)
#include "test_game_screen.moc"
