#pragma once

#include "model/money.h"
#include "actions/found_subsidiary_action.h"
#include "actions/subsidiary_request.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class Random;

// The founding dialog: a name, a specialty and a capital between 1,000,000 and the
// player's cash (at most what a spin box holds).
class CreateSubsidiaryDialog : public QDialog {
    Q_OBJECT
public:
    // The largest value the capital's spin box can hold.
    static constexpr Money SPIN_MAX = 2'147'483'647;
    static constexpr Money MIN_CAPITAL = FoundSubsidiaryAction::MIN_CAPITAL;

    // Draws the number of the suggested name "新設子会社 {n}" from `random` at once.
    explicit CreateSubsidiaryDialog(Random& random, Money max_cash = 0, QWidget* parent = nullptr);

    SubsidiaryRequest get_data() const;

private:
    QLineEdit* input_name = nullptr;
    QComboBox* combo_type = nullptr;
    QSpinBox* spin_cash = nullptr;
};
