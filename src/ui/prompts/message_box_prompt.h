#pragma once

#include "ui/prompts/prompt.h"

#include <QPointer>
#include <vector>

class QDialog;

// The prompts as real modal boxes. Every text is shown as plain text, since titles and
// messages may carry names the player typed.
class MessageBoxPrompt : public Prompt {
public:
    static constexpr int TEXT_FIELD_WIDTH = 360;

    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
    bool ask_to_discard(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttons) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    std::optional<SubsidiaryRequest> found_subsidiary(QWidget* parent, Random& random,
                                                      Money max_cash) override;
    void close_open() override;

private:
    // Runs one box modally, reachable by close_open while it is open.
    int run(QDialog& box);
    // A Yes/No question; `default_button` is the QMessageBox::StandardButton Enter presses.
    bool ask(QWidget* parent, const QString& title, const QString& text, int default_button);
    // A message box with an Ok button; `icon` is a QMessageBox::Icon.
    void show_message(QWidget* parent, int icon, const QString& title, const QString& text);

    // Boxes open now, innermost last: a month under one box may open another.
    std::vector<QPointer<QDialog>> open_;
};
