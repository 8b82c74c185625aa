/*
 * Builds the founding form in the constructor and turns its fields into a request in get_data. The
 * caller runs the dialog, and calls get_data once it was accepted, while the dialog still exists,
 * since the values are read straight from the widgets. The buttons only end the dialog.
 */
#include "ui/prompts/create_subsidiary_dialog.h"

#include "model/catalogue.h"
#include "model/company.h"
#include "model/random.h"
#include "ui/widgets/name_field.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

CreateSubsidiaryDialog::CreateSubsidiaryDialog(Random& random, Money max_cash, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"子会社設立"_s);
    resize(400, 250);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;

    // Drawing the number advances the caller's generator even if the dialog is then cancelled.
    input_name = new QLineEdit(u"新設子会社 %1"_s.arg(random.integer(1, 99)), this);
    input_name->setObjectName(u"input_name"_s);
    bound_to_company_name(input_name);
    form->addRow(u"子会社名:"_s, input_name);

    combo_type = new QComboBox(this);
    combo_type->setObjectName(u"combo_type"_s);
    // This item carries no key, unlike those below, whose key get_data hands to facility_from_key.
    combo_type->addItem(u"指定なし (総合)"_s);
    for (const FacilityRecord& record : FACILITY_DATA)
        combo_type->addItem(u"%1 特化"_s.arg(record.name), record.key);
    combo_type->setCurrentIndex(0);
    form->addRow(u"特化産業:"_s, combo_type);

    // Below 1,000,000 the lower bound wins; above what a spin box holds, its largest value.
    const Money upper = std::clamp(max_cash, MIN_CAPITAL, SPIN_MAX);
    spin_cash = new QSpinBox(this);
    spin_cash->setObjectName(u"spin_cash"_s);
    // The range must precede the value: a new spin box stops at 99 and would cut 1,000,000 down to
    // that. upper is at most SPIN_MAX, so the cast to int loses nothing. With max_cash at 0 both
    // ends are 1,000,000 and the amount is fixed.
    spin_cash->setRange(int(MIN_CAPITAL), int(upper));
    spin_cash->setValue(int(MIN_CAPITAL));
    spin_cash->setSingleStep(500'000);
    spin_cash->setSuffix(u" $"_s);
    spin_cash->setGroupSeparatorShown(true); // "20,000,000 $", not eight digits to count
    form->addRow(u"初期資本金:"_s, spin_cash);

    // form was created without a parent; adding it here hands it to the dialog's layout, which
    // then owns it.
    layout->addLayout(form);

    auto* note = new QLabel(u"※特化産業を選ぶと、その施設の建設費が20%OFF、収益が10%UPします。"_s, this);
    note->setObjectName(u"note"_s);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

SubsidiaryRequest CreateSubsidiaryDialog::get_data() const
{
    SubsidiaryRequest request;
    request.name = input_name->text();
    request.specialty = facility_from_key(combo_type->currentData().toString());
    request.cash = spin_cash->value();
    return request;
}
