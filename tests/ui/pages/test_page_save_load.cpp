/*
 * Saves and loads games through a real game screen and checks the restored state, the message
 * boxes, the log and whether the clock runs. Each test works in its own temporary folder, which
 * init() makes the current one, so savegame.dat never meets a file from another test. Replies to
 * the boxes are queued on a ScriptedPrompt before save_game() or load_game() is called. The
 * failure tests replace or damage the file, then check that the error box is short and exact and
 * that the running game stays as it was.
 */
#include "file_size_limit.h"
#include "game_screen_probe.h"
#include "hostile_paths.h"
#include "model/game.h"
#include "scripted_prompt.h"
#include "state_comparison.h"
#include "ui/pages/game_screen.h"
#include "stats/asset_composition.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/charts/pie_item.h"
#include "ui/charts/share_pie_chart.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The screen gets the prompt's address, so the prompt must outlive it. Every test declares the
// prompt first, which makes it the last of the two to be destroyed.
std::unique_ptr<GameScreen> new_screen(ScriptedPrompt& prompt, quint64 seed = 3)
{
    return std::make_unique<GameScreen>(u"株式会社Velk"_s, 2'000'000, nullptr,
                                        std::make_unique<Random>(seed), &prompt);
}

// A game a few years old with buildings, shares, a subsidiary and a bankruptcy.
void play_a_while(GameScreen& screen)
{
    Game& g = screen.game();
    g.player_company->cash = 50'000'000;
    // Builds on the first empty plain cell only. The loop reads the cells as const and changes the
    // one it finds through g.cell().
    for (const Cell& c : g.cells()) {
        if (c.terrain == TerrainType::PLAIN && !c.has_facility()) {
            g.cell(c.x, c.y).set_facility(FacilityKey::solar, g.player_company, 2);
            break;
        }
    }
    Company* sub = g.companies[4].get();
    // The holding is recorded on both sides, in the company's owned_shares and in the holder's
    // portfolio, and the two must agree. The parent link below is a separate field and has to be
    // set as well.
    sub->owned_shares.set(g.player_company, 600);
    g.player_company->portfolio.set(sub, 600);
    sub->parent_company = g.player_company;
    // The month that bankrupts a company also values it at 0; a save keeps it so.
    g.bankrupt_company(*g.companies[9]);
    g.companies[9]->update_assets_and_stock();
    // 30 months are two and a half years, so the saved year and month differ from those of a new
    // game.
    for (int m = 0; m < 30; ++m)
        screen.process_month();
}
}

class TestPageSaveLoad : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test, and for a table-driven test
    // around each row, so every row starts with an empty folder.
    void init();
    void cleanup();
    void a_saved_game_loads_back_into_the_page_field_by_field();
    void what_the_file_does_not_hold_survives_a_load();
    void the_log_is_restored_and_new_lines_follow_it();
    void loading_without_a_save_file_leaves_the_clock_running();
    void answering_no_restores_nothing_and_leaves_the_clock_stopped();
    void a_damaged_or_hostile_file_is_refused_and_the_game_goes_on_unchanged_data();
    void a_damaged_or_hostile_file_is_refused_and_the_game_goes_on_unchanged();
    void a_failed_write_names_the_file_and_the_reason_data();
    void a_failed_write_names_the_file_and_the_reason();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previous_dir;
};

void TestPageSaveLoad::init()
{
    // The save file has a relative name, so changing the current folder is enough to redirect it.
    dir = std::make_unique<QTemporaryDir>();
    previous_dir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestPageSaveLoad::cleanup()
{
    // Goes back before the folder is deleted. Some systems refuse to remove a folder that is still
    // the current one, and the next test would otherwise remember a folder that is gone.
    QDir::setCurrent(previous_dir);
    dir.reset();
}

void TestPageSaveLoad::a_saved_game_loads_back_into_the_page_field_by_field()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    play_a_while(*screen);
    // Starts the clock, so that the check after the save shows saving stopped it.
    screen->set_speed(4.0);

    prompt.then_message();
    screen->save_game();
    QVERIFY(!probe(screen).timer()->isActive());
    QCOMPARE(prompt.calls().last().title, u"保存完了"_s);
    QCOMPARE(prompt.calls().last().text, u"ゲームデータを保存しました。"_s);
    QVERIFY(QFile::exists(dir->filePath(u"savegame.dat"_s)));

    // A second page with another game loads it.
    ScriptedPrompt other_prompt;
    // Another seed gives a different game, so fields that agree after the load must have come from
    // the file.
    auto other = new_screen(other_prompt, 99);
    auto* market = other->findChild<MarketComparisonTab*>();
    probe(other).tabs()->setCurrentWidget(market); // on show while the game is replaced
    other_prompt.then_yes_no(true).then_message();
    other->load_game();
    QCOMPARE(other_prompt.calls().last().title, u"読込完了"_s);
    QVERIFY(other_prompt.errors().isEmpty());
    // Victory flags, names and seeds differ by design; the saved state must agree.
    Game& a = screen->game();
    // Taken after load_game(), so it refers to the game the load left in the page.
    Game& b = other->game();
    QCOMPARE(b.year, a.year);
    QCOMPARE(b.month, a.month);
    QCOMPARE(b.economy_factor, a.economy_factor);
    QCOMPARE(b.companies.size(), a.companies.size());
    // The two games own different company objects. Pointers cannot be compared between them, so
    // companies are matched by their index, here and for the cell owners.
    QCOMPARE(b.company_index(b.player_company), a.company_index(a.player_company));
    // This and the next line check that links between companies were rebuilt to point at the
    // loaded game's own objects.
    QCOMPARE(b.companies[4]->parent_company, b.player_company);
    QCOMPARE(b.player_company->portfolio.entries().front().first, b.companies[4].get());
    for (size_t i = 0; i < a.cells().size(); ++i) {
        const Cell& x = a.cells()[i];
        const Cell& y = b.cells()[i];
        QCOMPARE(y.terrain, x.terrain);
        QCOMPARE(y.facility_key, x.facility_key);
        QCOMPARE(y.level, x.level);
        QCOMPARE(b.company_index(y.owner), a.company_index(x.owner));
    }
    // The page shows the loaded game: a card for every loaded company, and the chart tabs
    // draw the loaded player.
    QCOMPARE(probe(other).company_cards().size(), qsizetype(b.companies.size()));
    QCOMPARE(market->composition_chart()->pie().slices(), AssetComposition(b.player_company).slices());
    QVERIFY(!probe(other).timer()->isActive());

    // Both games go on alike from the same seed.
    a.set_random(std::make_unique<Random>(2024));
    b.set_random(std::make_unique<Random>(2024));
    // Ten years give a field that was lost or rounded in the file time to show up in cash and
    // assets, even if it is not compared above.
    for (int m = 0; m < 120; ++m) {
        screen->process_month();
        other->process_month();
    }
    QCOMPARE(b.player_company->cash, a.player_company->cash);
    QCOMPARE(b.player_company->total_assets, a.player_company->total_assets);
    for (size_t i = 0; i < a.companies.size(); ++i)
        QCOMPARE(b.companies[i]->total_assets, a.companies[i]->total_assets);
}

void TestPageSaveLoad::what_the_file_does_not_hold_survives_a_load()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    prompt.then_message();
    screen->save_game();

    // The zoom starts at 1.0, so this makes it 1.4. Like the two changes below, it is made after
    // the save, so the file cannot be where it comes from.
    screen->change_zoom(0.4);
    probe(screen).build_btns()[2]->click();
    screen->game().victory_flags.monopoly = true;
    prompt.then_yes_no(true).then_message();
    screen->load_game();
    QCOMPARE(probe(screen).zoom_level(), 1.4);
    QCOMPARE(probe(screen).selected_build_key(), std::optional<FacilityKey>(FacilityKey::factory));
    QVERIFY(screen->game().victory_flags.monopoly);
}

void TestPageSaveLoad::the_log_is_restored_and_new_lines_follow_it()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    screen->add_log(u"保存前の行"_s, u"green"_s);
    prompt.then_message();
    screen->save_game();
    // Read after the save, so it also covers any line that saving itself may write. The load must
    // bring back exactly this text and add nothing.
    const QString saved_text = probe(screen).msg_log()->toPlainText();

    screen->add_log(u"保存後の行"_s, u"red"_s);
    prompt.then_yes_no(true).then_message();
    screen->load_game();
    QCOMPARE(probe(screen).msg_log()->toPlainText(), saved_text);
    screen->add_log(u"読込後の行"_s, u"blue"_s);
    QVERIFY(probe(screen).msg_log()->toPlainText().endsWith(u"読込後の行"_s));
    QVERIFY(!probe(screen).msg_log()->toPlainText().contains(u"保存後の行"_s));
}

void TestPageSaveLoad::loading_without_a_save_file_leaves_the_clock_running()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    // The clock must run before the call, or the last check would prove nothing. With no file
    // there is only a warning, and the game is not stopped.
    screen->set_speed(2.0);
    prompt.then_message();
    screen->load_game();
    QCOMPARE(prompt.calls().last().kind, u"warn"_s);
    QCOMPARE(prompt.calls().last().title, u"エラー"_s);
    QCOMPARE(prompt.calls().last().text, u"セーブファイルが見つかりません。"_s);
    QVERIFY(probe(screen).timer()->isActive());
}

void TestPageSaveLoad::answering_no_restores_nothing_and_leaves_the_clock_stopped()
{
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    prompt.then_message();
    screen->save_game();
    // Moves the game on from the saved state, so that a load in spite of the No would show as the
    // earlier month.
    screen->process_month();
    const int month = screen->game().month;
    // Starts the clock again. The load stops it before it asks, and a No does not start it again.
    screen->set_speed(1.0);
    prompt.then_yes_no(false);
    screen->load_game();
    QCOMPARE(prompt.calls().last().title, u"確認"_s);
    QCOMPARE(prompt.calls().last().text,
             u"保存されたデータを読み込みますか？\n現在の進行状況は失われます。"_s);
    QVERIFY(prompt.calls().last().discards);
    QCOMPARE(screen->game().month, month);
    QVERIFY(!probe(screen).timer()->isActive());
}

void TestPageSaveLoad::a_failed_write_names_the_file_and_the_reason_data()
{
    QTest::addColumn<bool>("full_disk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in the file's place") << false << u"は通常のファイルではありません"_s;
    // The full disk is imitated by a limit on file size. Writing beyond such a limit fails with
    // EFBIG, so that is the system text expected here.
    QTest::newRow("a full disk") << true << QString::fromLocal8Bit(std::strerror(EFBIG));
}

void TestPageSaveLoad::a_failed_write_names_the_file_and_the_reason()
{
    QFETCH(bool, full_disk);
    QFETCH(QString, reason);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    const QString path = QDir(dir->path()).absoluteFilePath(u"savegame.dat"_s);
    // A folder with the save file's name means there is no regular file to write to.
    if (!full_disk)
        QVERIFY(QDir(dir->path()).mkdir(u"savegame.dat"_s));
    prompt.then_message();
    {
        // The optional creates the limit only for the full disk row. The block ends its life right
        // after the save, before the results are checked.
        std::optional<FileSizeLimit> limit;
        if (full_disk) {
            limit.emplace(64);
            QVERIFY(limit->ok());
        }
        screen->save_game();
    }
    const ScriptedPrompt::Call box = prompt.calls().last();
    QCOMPARE(box.kind, u"critical"_s);
    QCOMPARE(box.title, u"エラー"_s);
    QVERIFY2(box.text.startsWith(u"保存に失敗しました:\n"_s), qPrintable(box.text));
    QCOMPARE(box.text.count(path), 1); // the full path, once, even where the reason names it
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    // The folder must still be there after the failed save, neither removed nor replaced. In the
    // other row the path must not be a folder.
    QCOMPARE(QFileInfo(path).isDir(), !full_disk);
}

void TestPageSaveLoad::a_damaged_or_hostile_file_is_refused_and_the_game_goes_on_unchanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("half a save file") << u"half"_s << QString();
    // Reports a size of 0 and streams without end: read no further than the bound.
    QTest::newRow("a file that never ends") << u"endless"_s << u"MB を超えます"_s;
    // A colour of 15 MB: the box quotes a short prefix, not the value.
    QTest::newRow("a huge value") << u"huge colour"_s << u"companies[3].color: 色 \"xxxx"_s;
    // Taken from the system's own text for ELOOP, so the row does not depend on the language of
    // the machine.
    QTest::newRow("a loop of links") << u"loop"_s << QString::fromLocal8Bit(std::strerror(ELOOP));
}

void TestPageSaveLoad::a_damaged_or_hostile_file_is_refused_and_the_game_goes_on_unchanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ScriptedPrompt prompt;
    auto screen = new_screen(prompt);
    const QString path = dir->filePath(u"savegame.dat"_s);
    if (kind == u"endless"_s) {
        // Not every system offers such a file, so the row is skipped there instead of failed.
        if (!link_to_endless_file(path))
            QSKIP("no endless file of size 0 to link to here");
    } else if (kind == u"loop"_s) {
        QVERIFY(make_link_loop(path));
    } else {
        prompt.then_message();
        screen->save_game();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (kind == u"half"_s) {
            // Cuts the file in the middle, so the data ends before its structures are closed.
            bytes = bytes.left(bytes.size() / 2);
        } else {
            qsizetype colour = -1;
            // Each pass finds the next "color" key, starting just after the last one. Four passes,
            // 0 to 3, end at the key of companies[3], the one the expected reason names.
            for (int company = 0; company <= 3; ++company)
                colour = bytes.indexOf("\"color\"", colour + 1);
            // Position just after the opening quote of the value. Inserting there keeps the file
            // well formed, so it is the value that must be refused and not the syntax.
            const qsizetype value = bytes.indexOf('"', bytes.indexOf(':', colour)) + 1;
            bytes.insert(value, QByteArray(15'000'000, 'x'));
        }
        // readAll() left the position at the end; resize(0) empties the file and moves it back to
        // the start. The file closes at the end of this block, so the whole text is on disk before
        // the load.
        QVERIFY(file.resize(0) && file.write(bytes) == bytes.size());
    }

    // Takes the running game past the saved month, so a partly applied load would be noticed.
    screen->process_month();
    const int month = screen->game().month;
    // Kept as an address: a refused load must leave the very same company object in place, not an
    // equal copy.
    const Company* player = screen->game().player_company;
    prompt.then_yes_no(true).then_message();
    screen->load_game();
    const ScriptedPrompt::Call box = prompt.calls().last();
    QCOMPARE(box.kind, u"critical"_s);
    QCOMPARE(box.title, u"エラー"_s);
    QVERIFY(box.text.startsWith(u"ロードに失敗しました:\n"_s));
    // The first line, with its colon and line break, is 12 characters long, so a longer text means
    // a reason follows it.
    QVERIFY(box.text.size() > 12);
    QVERIFY2(box.text.contains(reason), qPrintable(box.text.left(300)));
    // Bounds the quoted value, which is 15 million characters long in one row. The failure
    // messages are cut to 300 characters for the same reason.
    QVERIFY2(box.text.size() < 300, qPrintable(box.text.left(300)));
    QVERIFY(prompt.errors().isEmpty());

    // The game goes on as it was.
    QCOMPARE(screen->game().player_company, player);
    QCOMPARE(screen->game().month, month);
    // The load stopped the clock. It must start again here, which shows that the refusal did not
    // leave the page locked.
    screen->set_speed(10.0);
    QVERIFY(probe(screen).timer()->isActive());
    screen->process_month();
    // Counts from 1 to 12 and wraps: month 4 is followed by 4 % 12 + 1 = 5, and month 12 by 12 %
    // 12 + 1 = 1.
    QCOMPARE(screen->game().month, month % 12 + 1);
}

QTEST_MAIN(TestPageSaveLoad)
#include "test_page_save_load.moc"
