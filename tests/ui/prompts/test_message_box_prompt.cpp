/*
 * Checks the message boxes and dialogs by answering them while they are really open. A prompt call
 * does not return until its box is closed, so a test first queues its answer with when_open and
 * then makes the call; the answer runs inside the box's own event loop. What the box showed is
 * copied into locals of the test and compared after the call has returned. The last tests close
 * boxes from outside through close_open, including one box on top of another.
 */
#include "scripted_random.h"
#include "ui/prompts/create_subsidiary_dialog.h"
#include "ui/prompts/message_box_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs `answer` on the modal box once it is open.
void when_open(std::function<void(QWidget*)> answer)
{
    // A zero timer fires when an event loop next runs, which is the one of the box about to open.
    // So this has to be called before the prompt. The function is captured by copy because
    // when_open has returned long before it is used. Each call serves one box.
    QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

} // namespace

class TestMessageBoxPrompt : public QObject {
    Q_OBJECT
private slots:
    void a_question_shows_its_text_as_plain_text_and_yes_goes_ahead_data();
    void a_question_shows_its_text_as_plain_text_and_yes_goes_ahead();
    void enter_answers_yes_only_where_nothing_is_lost_data();
    void enter_answers_yes_only_where_nothing_is_lost();
    void a_warning_shows_title_and_text_as_given();
    void a_choice_returns_the_index_of_the_button_pressed();
    void a_text_dialog_starts_from_the_given_text_and_cancel_gives_nothing();
    void the_founding_dialog_draws_its_name_offers_the_cash_and_returns_the_answer();
    void closing_the_open_boxes_answers_no_or_cancel_data();
    void closing_the_open_boxes_answers_no_or_cancel();
    void a_box_opened_under_another_closes_with_it();
};

void TestMessageBoxPrompt::a_question_shows_its_text_as_plain_text_and_yes_goes_ahead_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");
    // The table carries the button as an int; the test casts it back to a StandardButton before
    // looking it up.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestMessageBoxPrompt::a_question_shows_its_text_as_plain_text_and_yes_goes_ahead()
{
    QFETCH(int, button);
    QFETCH(bool, answer);
    MessageBoxPrompt prompt;
    // Starts at a value other than the expected one, so the check passes only if the box was
    // really read. With AutoText the <b> in the question would be taken as markup.
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QString text;
    // Reads everything before the click, since the click ends the box. Capturing by reference
    // works because the locals live until the prompt call returns.
    when_open([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        format = box->textFormat();
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(prompt.ask_yes_no(nullptr, u"株式購入"_s, u"<b>x</b> 株を買いますか？"_s), answer);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(title, u"株式購入"_s);
    QCOMPARE(text, u"<b>x</b> 株を買いますか？"_s);
}

void TestMessageBoxPrompt::enter_answers_yes_only_where_nothing_is_lost_data()
{
    QTest::addColumn<bool>("discards");
    QTest::addColumn<bool>("answer");
    QTest::newRow("a plain question") << false << true;
    QTest::newRow("a question that throws a game away") << true << false;
}

// The return key presses the default button, so this shows which one each kind of question offers:
// yes for a plain one, no where a game would be lost.
void TestMessageBoxPrompt::enter_answers_yes_only_where_nothing_is_lost()
{
    QFETCH(bool, discards);
    QFETCH(bool, answer);
    MessageBoxPrompt prompt;
    when_open([](QWidget* modal) {
        QVERIFY(qobject_cast<QMessageBox*>(modal));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    const QString title = u"確認"_s;
    const QString text = u"ゲームを終了しますか？"_s;
    const bool yes = discards ? prompt.ask_to_discard(nullptr, title, text)
                              : prompt.ask_yes_no(nullptr, title, text);
    QCOMPARE(yes, answer);
}

void TestMessageBoxPrompt::a_warning_shows_title_and_text_as_given()
{
    MessageBoxPrompt prompt;
    // Differs from the expected icon, so a box that never opened cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    when_open([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        icon = box->icon();
        text = box->text();
        box->accept();
    });
    prompt.warn(nullptr, u"資金不足"_s, u"資金が足りません。"_s);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, u"資金が足りません。"_s);
}

void TestMessageBoxPrompt::a_choice_returns_the_index_of_the_button_pressed()
{
    MessageBoxPrompt prompt;
    when_open([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // The button is found by its caption, while the result is the position of that caption in
        // the list given to choose: the second one gives 1.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == u"スタッフロールへ"_s)
                b->click();
        }
    });
    const int chosen = prompt.choose(nullptr, u"勝利"_s, u"おめでとう"_s,
                                     {u"このまま続ける"_s, u"スタッフロールへ"_s});
    QCOMPARE(chosen, 1);
}

void TestMessageBoxPrompt::a_text_dialog_starts_from_the_given_text_and_cancel_gives_nothing()
{
    MessageBoxPrompt prompt;
    QString initial;
    when_open([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        // Has to be read before the new text replaces it. The markup must come back letter for
        // letter.
        initial = dialog->textValue();
        // The spaces on both sides belong to the check: the prompt must not trim them.
        dialog->setTextValue(u"  新社名 "_s);
        dialog->accept();
    });
    QCOMPARE(prompt.get_text(nullptr, u"社名変更"_s, u"新しい社名を入力してください:"_s,
                             u"<i>旧</i>"_s),
             std::optional(u"  新社名 "_s));
    QCOMPARE(initial, u"<i>旧</i>"_s);

    // The first answer has been used up, so the second dialog needs its own. Cancelling gives no
    // value at all, which differs from an empty text.
    when_open([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(prompt.get_text(nullptr, u"社名変更"_s, u"新しい社名を入力してください:"_s, u"a"_s),
             std::nullopt);
}

void TestMessageBoxPrompt::the_founding_dialog_draws_its_name_offers_the_cash_and_returns_the_answer()
{
    MessageBoxPrompt prompt;
    ScriptedRandom random;
    random.set_strict(true);
    // The number is queued before the prompt is called, because the dialog draws it on opening.
    random.then_integer(1, 99, 42);
    QString suggested;
    int top = 0;
    when_open([&](QWidget* modal) {
        auto* dialog = qobject_cast<CreateSubsidiaryDialog*>(modal);
        QVERIFY(dialog);
        suggested = dialog->findChild<QLineEdit*>(u"input_name"_s)->text();
        // The cash handed to the prompt sets the upper end of the range, here 3'500'000.
        top = dialog->findChild<QSpinBox*>(u"spin_cash"_s)->maximum();
        dialog->findChild<QLineEdit*>(u"input_name"_s)->setText(u"<b>x</b>"_s);
        // Index 2 is the second facility, after the entry for no specialty. The capital is left
        // alone, so the answer carries the minimum of 1'000'000.
        dialog->findChild<QComboBox*>(u"combo_type"_s)->setCurrentIndex(2);
        dialog->accept();
    });
    const std::optional<SubsidiaryRequest> answer = prompt.found_subsidiary(nullptr, random, 3'500'000);
    QCOMPARE(random.calls(), QStringList{u"integer(1,99)"_s});
    QCOMPARE(random.errors(), QStringList());
    QCOMPARE(suggested, u"新設子会社 42"_s);
    QCOMPARE(top, 3'500'000);
    QVERIFY(answer);
    QCOMPARE(answer->name, u"<b>x</b>"_s);
    QCOMPARE(answer->specialty, std::optional(FacilityKey::commercial));
    QCOMPARE(answer->cash, Money(1'000'000));

    // A new dialog draws a new name, so another number has to be queued even though this one is
    // cancelled.
    random.then_integer(1, 99, 5);
    when_open([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QVERIFY(!prompt.found_subsidiary(nullptr, random, 3'500'000));
}

// The prompts return different types, so each result is turned into a word to fit one column.
void TestMessageBoxPrompt::closing_the_open_boxes_answers_no_or_cancel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a question answers no") << u"question"_s << u"no"_s;
    // A choice closed without a button gives -1, which cannot be mistaken for the index of a
    // button.
    QTest::newRow("a choice presses no button") << u"choice"_s << u"-1"_s;
    QTest::newRow("a text dialog is cancelled") << u"text"_s << u"cancelled"_s;
    QTest::newRow("the founding dialog is cancelled") << u"founding"_s << u"cancelled"_s;
    QTest::newRow("a warning just closes") << u"warning"_s << u"closed"_s;
}

void TestMessageBoxPrompt::closing_the_open_boxes_answers_no_or_cancel()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    MessageBoxPrompt prompt;
    ScriptedRandom random;
    bool was_open = false;
    // Closes the box from within its own event loop, without touching its buttons. Noting whether
    // a box was open keeps the test from passing when none ever appeared.
    when_open([&](QWidget* modal) {
        was_open = modal != nullptr;
        prompt.close_open();
    });
    QString given;
    if (kind == u"question")
        given = prompt.ask_yes_no(nullptr, u"株式購入"_s, u"買いますか？"_s) ? u"yes"_s : u"no"_s;
    else if (kind == u"choice")
        given = QString::number(prompt.choose(nullptr, u"勝利"_s, u"どうしますか？"_s,
                                              {u"このまま続ける"_s, u"スタッフロールを見る"_s}));
    else if (kind == u"text")
        given = prompt.get_text(nullptr, u"社名変更"_s, u"社名:"_s, u"旧"_s).value_or(u"cancelled"_s);
    else if (kind == u"founding")
        given = prompt.found_subsidiary(nullptr, random, 1'000'000) ? u"founded"_s : u"cancelled"_s;
    else {
        prompt.warn(nullptr, u"資金不足"_s, u"資金が足りません。"_s);
        given = u"closed"_s;
    }
    QVERIFY(was_open);
    QCOMPARE(given, answer);
    // Each kind of box has to be gone from the screen, not just answered.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMessageBoxPrompt::a_box_opened_under_another_closes_with_it()
{
    MessageBoxPrompt prompt;
    // Starts as true, so false can only come from the second question.
    bool inner_answer = true;
    // A month under the first question opens a second one; then both are closed.
    when_open([&](QWidget*) {
        // Queued before the second question opens, so it fires in that question's loop, with both
        // boxes open. Closing them ends the inner call first; only then can this function finish
        // and the outer call return.
        when_open([&](QWidget*) { prompt.close_open(); });
        inner_answer = prompt.ask_yes_no(nullptr, u"確認"_s, u"二つ目"_s);
    });
    QVERIFY(!prompt.ask_yes_no(nullptr, u"確認"_s, u"一つ目"_s));
    QVERIFY(!inner_answer);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestMessageBoxPrompt)
#include "test_message_box_prompt.moc"
