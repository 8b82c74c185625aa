/*
 * Opens the dialog for founding a subsidiary with a scripted random number and checks the
 * suggested name, the form, the capital range and the answer it gives back. The tests reach the
 * fields through their object names, change them as a player would and read the outcome with
 * get_data. The random number has to be scripted before the dialog is built, since building it
 * already draws the name. No test runs the dialog modally, so nothing blocks.
 */
#include "model/company.h"
#include "model/catalogue.h"
#include "scripted_random.h"
#include "ui/prompts/create_subsidiary_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The number n ends up in the suggested name; tests that do not look at the name leave it at 7.
std::unique_ptr<CreateSubsidiaryDialog> open_dialog(ScriptedRandom& random, Money max_cash,
                                                    qint64 n = 7)
{
    // Comes before the constructor, which asks for an integer from 1 to 99 straight away.
    random.then_integer(1, 99, n);
    return std::make_unique<CreateSubsidiaryDialog>(random, max_cash);
}
}

class TestCreateSubsidiaryDialog : public QObject {
    Q_OBJECT
private slots:
    void the_dialog_draws_its_suggested_name_once_when_it_opens();
    void the_form_offers_name_specialty_and_capital();
    void the_capital_ranges_from_a_million_to_the_cash_a_spin_box_can_hold_data();
    void the_capital_ranges_from_a_million_to_the_cash_a_spin_box_can_hold();
    void the_answer_carries_name_specialty_and_capital_as_chosen();
    void ok_accepts_and_cancel_rejects();
    void the_name_field_holds_at_most_forty_characters();
};

void TestCreateSubsidiaryDialog::the_dialog_draws_its_suggested_name_once_when_it_opens()
{
    ScriptedRandom random;
    // Set before the dialog opens, so that the draw made while building it is covered too.
    random.set_strict(true);
    auto dialog = open_dialog(random, 5'000'000, 99);
    QCOMPARE(random.calls(), QStringList{u"integer(1,99)"_s});
    QCOMPARE(random.errors(), QStringList());
    QCOMPARE(dialog->findChild<QLineEdit*>(u"input_name"_s)->text(), u"新設子会社 99"_s);
    // Reading the answer must not draw another number: the count of calls stays at one.
    dialog->get_data();
    QCOMPARE(random.calls().size(), 1);
}

void TestCreateSubsidiaryDialog::the_form_offers_name_specialty_and_capital()
{
    ScriptedRandom random;
    auto dialog = open_dialog(random, 5'000'000);
    QCOMPARE(dialog->windowTitle(), u"子会社設立"_s);
    QCOMPARE(dialog->size(), QSize(400, 250));

    auto* form = dialog->findChild<QFormLayout*>();
    QVERIFY(form);
    QCOMPARE(form->rowCount(), 3);
    const QStringList captions = {u"子会社名:"_s, u"特化産業:"_s, u"初期資本金:"_s};
    const QStringList fields = {u"input_name"_s, u"combo_type"_s, u"spin_cash"_s};
    // Captions and fields are matched by row, so swapping two rows fails even though all the
    // widgets are still there.
    for (int row = 0; row < 3; ++row) {
        auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QCOMPARE(caption->text(), captions[row]);
        QCOMPARE(form->itemAt(row, QFormLayout::FieldRole)->widget()->objectName(), fields[row]);
    }

    auto* combo = dialog->findChild<QComboBox*>(u"combo_type"_s);
    // The entry for no specialty comes first, so facility i stands at index i + 1.
    QCOMPARE(combo->count(), 1 + FACILITY_COUNT);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemText(0), u"指定なし (総合)"_s);
    // Without data on this entry, the answer has an empty specialty and not some facility key.
    QVERIFY(!combo->itemData(0).isValid());
    QCOMPARE(combo->itemText(1), u"住居 特化"_s);
    QCOMPARE(combo->itemData(1).toString(), u"housing"_s);
    QCOMPARE(combo->itemText(9), u"水道 特化"_s);
    QCOMPARE(combo->itemData(9).toString(), u"waterworks"_s);
    for (int i = 0; i < FACILITY_COUNT; ++i)
        QCOMPARE(combo->itemData(i + 1).toString(), FACILITY_DATA[size_t(i)].key);

    QCOMPARE(dialog->findChild<QLabel*>(u"note"_s)->text(),
             u"※特化産業を選ぶと、その施設の建設費が20%OFF、収益が10%UPします。"_s);
}

void TestCreateSubsidiaryDialog::the_capital_ranges_from_a_million_to_the_cash_a_spin_box_can_hold_data()
{
    QTest::addColumn<qint64>("max_cash");
    QTest::addColumn<int>("maximum");
    // The minimum wins over the cash: with less than a million the range shrinks to the single
    // value 1'000'000.
    QTest::newRow("no cash given") << 0LL << 1'000'000;
    QTest::newRow("in debt") << -3'000'000LL << 1'000'000;
    QTest::newRow("just below a million") << 999'999LL << 1'000'000;
    QTest::newRow("exactly a million") << 1'000'000LL << 1'000'000;
    QTest::newRow("five million") << 5'000'000LL << 5'000'000;
    QTest::newRow("the largest a spin box holds") << 2'147'483'647LL << 2'147'483'647;
    // One more than the largest int, which is what a spin box works with. It has to be capped at
    // 2'147'483'647; narrowed to an int it would turn negative.
    QTest::newRow("more than a spin box holds") << 2'147'483'648LL << 2'147'483'647;
    QTest::newRow("far more") << 900'000'000'000LL << 2'147'483'647;
}

void TestCreateSubsidiaryDialog::the_capital_ranges_from_a_million_to_the_cash_a_spin_box_can_hold()
{
    QFETCH(qint64, max_cash);
    ScriptedRandom random;
    auto dialog = open_dialog(random, max_cash);
    auto* spin = dialog->findChild<QSpinBox*>(u"spin_cash"_s);
    QCOMPARE(spin->minimum(), 1'000'000);
    QTEST(spin->maximum(), "maximum");
    // The capital starts at the minimum however much cash there is.
    QCOMPARE(spin->value(), 1'000'000);
    QCOMPARE(spin->singleStep(), 500'000);
    QCOMPARE(spin->suffix(), u" $"_s);
    QCOMPARE(dialog->get_data().cash, 1'000'000);

    // The upper end has to reach the answer unchanged as well, up to 2'147'483'647.
    spin->setValue(spin->maximum());
    QCOMPARE(dialog->get_data().cash, Money(spin->maximum()));
}

void TestCreateSubsidiaryDialog::the_answer_carries_name_specialty_and_capital_as_chosen()
{
    ScriptedRandom random;
    auto dialog = open_dialog(random, 10'000'000, 42);
    SubsidiaryRequest plain = dialog->get_data();
    QCOMPARE(plain.name, u"新設子会社 42"_s);
    QVERIFY(!plain.specialty);
    QCOMPARE(plain.cash, 1'000'000);

    // The dialog passes an empty name on as it is and does not fall back to the suggestion.
    dialog->findChild<QLineEdit*>(u"input_name"_s)->setText(QString());
    // Index 7 is the seventh facility, since index 0 stands for no specialty.
    dialog->findChild<QComboBox*>(u"combo_type"_s)->setCurrentIndex(7);
    dialog->findChild<QSpinBox*>(u"spin_cash"_s)->setValue(3'500'000);
    const SubsidiaryRequest chosen = dialog->get_data();
    QCOMPARE(chosen.name, QString());
    QCOMPARE(chosen.specialty, std::optional(FacilityKey::solar));
    QCOMPARE(chosen.cash, 3'500'000);
}

void TestCreateSubsidiaryDialog::ok_accepts_and_cancel_rejects()
{
    ScriptedRandom random;
    auto dialog = open_dialog(random, 10'000'000);
    auto* box = dialog->findChild<QDialogButtonBox*>();
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Shown and not executed, so the test goes on to press the button itself. Either button closes
    // the dialog, hence the second show.
    dialog->show();
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    dialog->show();
    box->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestCreateSubsidiaryDialog::the_name_field_holds_at_most_forty_characters()
{
    ScriptedRandom random;
    auto dialog = open_dialog(random, 5'000'000);
    // Far over the limit: the field keeps the first MAX_NAME_LENGTH characters and drops the rest.
    dialog->findChild<QLineEdit*>(u"input_name"_s)->setText(QString(1'000, u'名'));
    QCOMPARE(dialog->get_data().name, QString(Company::MAX_NAME_LENGTH, u'名'));
}

QTEST_MAIN(TestCreateSubsidiaryDialog)
#include "test_create_subsidiary_dialog.moc"
