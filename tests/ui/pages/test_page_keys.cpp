/*
 * Sends keys and button clicks to the game page and checks what they do to the clock, to the
 * pressed-in speed button and to the message boxes raised. Each case builds a fresh fixture and
 * reads the outcome through the probe. The key tests first show the page active and focused, then
 * bring the clock to a starting state by clicking, and only then send the key. The working
 * directory is swapped around every data row, so a save made by one row is never found by the
 * next.
 */
#include "game_screen_probe.h"
#include "page_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// How the clock stands before the key.
enum class Clock { new_game, running_x4, paused_after_x4 };

void set_clock(GameScreen& screen, Clock clock)
{
    // A new game is left as the fixture built it, with no button clicked.
    if (clock == Clock::new_game)
        return;
    // The pause has to follow a click on x4, so that there is an earlier speed to come back to:
    // the row that resumes with space expects x4, not normal speed.
    probe(screen).btn_x4()->click();
    if (clock == Clock::paused_after_x4)
        probe(screen).btn_pause()->click();
}

// The page shown, active and holding the focus, as the game has it after a start.
void show_focused(GameScreen& screen)
{
    screen.resize(1366, 768);
    screen.show();
    screen.activateWindow();
    // A widget gains keyboard focus only while its window is active, so setFocus comes after the
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.setFocus();
}

// The speed buttons that are pressed in.
QStringList checked_speed_buttons(GameScreen& screen)
{
    // Collects all checked buttons instead of stopping at the first, so that none or two pressed
    // in at once also fails the comparison.
    QStringList names;
    for (QPushButton* b :
         {probe(screen).btn_play(), probe(screen).btn_pause(), probe(screen).btn_x2(), probe(screen).btn_x4(), probe(screen).btn_x10()}) {
        if (b->isChecked())
            names.append(b->text());
    }
    return names;
}

} // namespace

// Lets QTest carry Clock in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Clock)

class TestPageKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void a_key_acts_as_its_header_button_data();
    void a_key_acts_as_its_header_button();
    void keys_do_nothing_while_a_box_is_open_or_a_field_is_typed_in_data();
    void keys_do_nothing_while_a_box_is_open_or_a_field_is_typed_in();
    void space_on_a_focused_palette_button_pauses_instead_of_pressing_it();
    void the_button_of_the_running_speed_is_pressed_in_data();
    void the_button_of_the_running_speed_is_pressed_in();

private:
    // Held by pointer so that each data row can have a new directory; destroying the object
    // deletes the directory with its contents.
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_dir_;
};

// Saving writes into the working directory: each case gets an empty one.
void TestPageKeys::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // Remembered before the switch, since cleanup has to go back to it.
    previous_dir_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
}

void TestPageKeys::cleanup()
{
    // Leaves the directory before deleting it, because some systems refuse to remove a process's
    // current directory.
    QDir::setCurrent(previous_dir_);
    dir_.reset();
}

void TestPageKeys::a_key_acts_as_its_header_button_data()
{
    QTest::addColumn<Clock>("clock");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The speed text expected after the key. It also decides whether the timer should be running:
    // only 停止 means stopped.
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("boxes");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("space on a new game runs at normal speed")
        << Clock::new_game << int(Qt::Key_Space) << none << u"再生"_s << QStringList();
    QTest::newRow("space stops a running clock")
        << Clock::running_x4 << int(Qt::Key_Space) << none << u"停止"_s << QStringList();
    QTest::newRow("space resumes at the speed before the pause")
        << Clock::paused_after_x4 << int(Qt::Key_Space) << none << u"x4"_s << QStringList();
    QTest::newRow("1 runs at normal speed")
        << Clock::running_x4 << int(Qt::Key_1) << none << u"再生"_s << QStringList();
    QTest::newRow("2 runs twice as fast")
        << Clock::new_game << int(Qt::Key_2) << none << u"x2"_s << QStringList();
    QTest::newRow("3 runs four times as fast")
        << Clock::paused_after_x4 << int(Qt::Key_3) << none << u"x4"_s << QStringList();
    QTest::newRow("4 runs ten times as fast")
        << Clock::running_x4 << int(Qt::Key_4) << none << u"x10"_s << QStringList();
    // A digit next to the speed keys but without a speed: the clock must stay at x4.
    QTest::newRow("5 does nothing")
        << Clock::running_x4 << int(Qt::Key_5) << none << u"x4"_s << QStringList();
    QTest::newRow("ctrl+s saves and stops the clock")
        << Clock::running_x4 << int(Qt::Key_S) << ctrl << u"停止"_s
        << QStringList{u"inform 保存完了"_s};
    QTest::newRow("s alone saves nothing")
        << Clock::running_x4 << int(Qt::Key_S) << none << u"x4"_s << QStringList();
    // The working directory is new and empty, so there is no save to load and the page can only
    // warn.
    QTest::newRow("ctrl+o without a save file warns and the clock runs on")
        << Clock::running_x4 << int(Qt::Key_O) << ctrl << u"x4"_s
        << QStringList{u"warn エラー"_s};
}

void TestPageKeys::a_key_acts_as_its_header_button()
{
    QFETCH(Clock, clock);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, speed);
    QFETCH(QStringList, boxes);

    PageFixture f;
    show_focused(f.screen());
    set_clock(f.screen(), clock);
    QTest::keyClick(&f.screen(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(probe(f.screen()).current_speed_str(), speed);
    // Checks the clock itself besides its text: with "x4" the timer must be active, with "停止" it
    // must not be.
    QCOMPARE(probe(f.screen()).timer()->isActive(), speed != u"停止"_s);
    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(f.prompt().errors(), QStringList());
}

void TestPageKeys::keys_do_nothing_while_a_box_is_open_or_a_field_is_typed_in_data()
{
    // Chooses between two situations: true opens a modal box and sends the key to the page, false
    // sends it to a focused text field.
    QTest::addColumn<bool>("box_open");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("space with a box open") << true << int(Qt::Key_Space) << none;
    QTest::newRow("2 with a box open") << true << int(Qt::Key_2) << none;
    QTest::newRow("ctrl+s with a box open") << true << int(Qt::Key_S) << ctrl;
    QTest::newRow("space in a text field") << false << int(Qt::Key_Space) << none;
    QTest::newRow("4 in a text field") << false << int(Qt::Key_4) << none;
    QTest::newRow("ctrl+s in a text field") << false << int(Qt::Key_S) << ctrl;
    QTest::newRow("ctrl+o in a text field") << false << int(Qt::Key_O) << ctrl;
}

void TestPageKeys::keys_do_nothing_while_a_box_is_open_or_a_field_is_typed_in()
{
    QFETCH(bool, box_open);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    PageFixture f;
    show_focused(f.screen());
    set_clock(f.screen(), Clock::running_x4);

    // Declared after the fixture and so destroyed before it, which takes the box off the page
    // while the page still exists. The field is on the heap and belongs to the page, which deletes
    // it.
    QDialog box(&f.screen());
    auto* field = new QLineEdit(&f.screen());
    QWidget* target = &f.screen();
    if (box_open) {
        box.setModal(true);
        // show() returns at once where exec() would wait for the box to close, so the test can go
        // on and send its key.
        box.show();
        QVERIFY(QApplication::activeModalWidget() == &box);
    } else {
        field->show();
        field->setFocus();
        QVERIFY(field->hasFocus());
        target = field;
    }
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // x4 is the starting speed and no tested key leads to it: space would stop the clock, 2 would
    // give x2, 4 would give x10. An unchanged x4 therefore shows that the key was ignored.
    QCOMPARE(probe(f.screen()).current_speed_str(), u"x4"_s);
    QVERIFY(probe(f.screen()).timer()->isActive());
    QCOMPARE(f.boxes(), QStringList());
}

void TestPageKeys::space_on_a_focused_palette_button_pauses_instead_of_pressing_it()
{
    PageFixture f;
    show_focused(f.screen());
    set_clock(f.screen(), Clock::running_x4);
    QPushButton* housing = probe(f.screen()).build_btns()[0];
    // Qt lets a focused button take space as a click, so the page has to claim the key before the
    // button does. The checks below cover both halves: the clock stops, and nothing is chosen for
    // building.
    housing->setFocus();
    QTest::keyClick(housing, Qt::Key_Space);
    QCOMPARE(probe(f.screen()).current_speed_str(), u"停止"_s);
    QVERIFY(!housing->isChecked());
    QVERIFY(!probe(f.screen()).selected_build_key());
}

void TestPageKeys::the_button_of_the_running_speed_is_pressed_in_data()
{
    // Names of buttons separated by spaces, clicked from left to right; "x4 pause" clicks x4 and
    // then pause.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("a new game stands paused") << u""_s << u"⏸ 停止"_s;
    QTest::newRow("play") << u"play"_s << u"▶ 再生"_s;
    QTest::newRow("x2") << u"x2"_s << u"⏩x2"_s;
    QTest::newRow("x10") << u"x10"_s << u"🚀x10"_s;
    // Left to itself, a checkable button outside an exclusive group pops out again on a second
    // click.
    QTest::newRow("the same speed pressed twice stays pressed") << u"x4 x4"_s << u"⏩x4"_s;
    QTest::newRow("pause after x4") << u"x4 pause"_s << u"⏸ 停止"_s;
    QTest::newRow("a save stops the clock") << u"x10 save"_s << u"⏸ 停止"_s;
    QTest::newRow("staying after the return question runs at normal speed")
        << u"x10 title"_s << u"▶ 再生"_s;
}

void TestPageKeys::the_button_of_the_running_speed_is_pressed_in()
{
    QFETCH(QString, action);
    QFETCH(QString, pressed);

    PageFixture f;
    GameScreen& s = f.screen();
    // Each word used in an action needs an entry here: looking up a missing one in this const map
    // gives a null pointer, and the click would go through it.
    const QMap<QString, QPushButton*> buttons = {
        {u"play"_s, probe(s).btn_play()}, {u"pause"_s, probe(s).btn_pause()}, {u"x2"_s, probe(s).btn_x2()},
        {u"x4"_s, probe(s).btn_x4()},     {u"x10"_s, probe(s).btn_x10()},     {u"save"_s, probe(s).btn_save()},
        {u"title"_s, probe(s).btn_title()}};
    // The answers have to be ready before the clicks that raise the boxes: one for the save
    // message, and a "no" to the return question, which keeps the player on the page. Rows that
    // raise no box leave them unused.
    f.prompt().then_message().then_yes_no(false);
    for (const QString& step : action.split(u' ', Qt::SkipEmptyParts))
        buttons[step]->click();
    // Comparing with a list of one demands that this button, and no other, is pressed in.
    QCOMPARE(checked_speed_buttons(s), QStringList{pressed});
}

QTEST_MAIN(TestPageKeys)
#include "test_page_keys.moc"
