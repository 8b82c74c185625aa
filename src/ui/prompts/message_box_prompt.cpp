/*
 * Builds each question or message as a dialog on the stack and shows it through run, which blocks
 * in a nested event loop until the box ends. While it waits, other code can run, including another
 * prompt or close_open. open_ is the stack of waiting boxes that ties the two together: run pushes
 * and pops, close_open rejects what it finds there.
 */
#include "ui/prompts/message_box_prompt.h"

#include "ui/prompts/create_subsidiary_dialog.h"

#include "model/company.h"
#include "ui/widgets/name_field.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxPrompt::show_message(QWidget* parent, int icon, const QString& title,
                                    const QString& text)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok, parent);
    // Left to guess, Qt would read a name such as "<b>A</b>" as markup and show a bold A.
    box.setTextFormat(Qt::PlainText);
    run(box);
}

int MessageBoxPrompt::run(QDialog& box)
{
    // The pointer turns null if the dialog is destroyed while listed, which close_open checks for.
    open_.emplace_back(&box);
    const int result = box.exec();
    // Nested boxes return innermost first, so the last entry is this call's own.
    open_.pop_back();
    return result;
}

void MessageBoxPrompt::close_open()
{
    // Rejecting only ends each box's loop; the calls return innermost first as usual.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        // reject() removes nothing from open_; run pops each entry after its exec returns, so the
        // iterators stay valid throughout this loop.
        if (*it)
            (*it)->reject();
    }
}

bool MessageBoxPrompt::ask(QWidget* parent, const QString& title, const QString& text,
                           int default_button)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::StandardButton(default_button));
    // A box rejected by close_open yields a result other than Yes, and so counts as No.
    return run(box) == QMessageBox::Yes;
}

bool MessageBoxPrompt::ask_yes_no(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, title, text, QMessageBox::Yes);
}

bool MessageBoxPrompt::ask_to_discard(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, title, text, QMessageBox::No);
}

void MessageBoxPrompt::warn(QWidget* parent, const QString& title, const QString& text)
{
    show_message(parent, QMessageBox::Warning, title, text);
}

void MessageBoxPrompt::inform(QWidget* parent, const QString& title, const QString& text)
{
    show_message(parent, QMessageBox::Information, title, text);
}

void MessageBoxPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    show_message(parent, QMessageBox::Critical, title, text);
}

int MessageBoxPrompt::choose(QWidget* parent, const QString& title, const QString& text,
                             const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Keeps the buttons in the caller's order, which the platform's button layout need not follow
    // on screen, so that the index returned matches `buttons`.
    QList<QAbstractButton*> added;
    for (const QString& name : buttons)
        added << box.addButton(name, QMessageBox::AcceptRole);
    run(box);
    // The result of run does not tell which added button was pressed, so the clicked one is looked
    // up. If close_open ended the box, no button was clicked and the index is -1.
    return int(added.indexOf(box.clickedButton()));
}

std::optional<QString> MessageBoxPrompt::get_text(QWidget* parent, const QString& title,
                                                  const QString& label, const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    // The one text asked for is a company name: room for it at a glance, and no longer than a name may be.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // QInputDialog gives no access to its line edit, so it is found among the child widgets,
        // which exist once the mode and texts above are set.
        bound_to_company_name(edit);
        edit->setMinimumWidth(TEXT_FIELD_WIDTH);
    }
    for (QLabel* l : dialog.findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);
    if (run(dialog) != QDialog::Accepted)
        return std::nullopt;
    // An accepted empty field returns an empty string, which differs from the nullopt of a
    // cancelled dialog.
    return dialog.textValue();
}

std::optional<SubsidiaryRequest> MessageBoxPrompt::found_subsidiary(QWidget* parent,
                                                                    Random& random, Money max_cash)
{
    CreateSubsidiaryDialog dialog(random, max_cash, parent);
    if (run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.get_data();
}
