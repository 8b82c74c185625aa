#pragma once

#include "ui/prompt.h"

// The prompts as real modal boxes. Every text is shown as plain text, since titles and
// messages may carry names the player typed.
class MessageBoxPrompt : public Prompt {
public:
    static constexpr int TEXT_FIELD_WIDTH = 360;

    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttons) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    std::optional<SubsidiaryRequest> found_subsidiary(QWidget* parent, Random& random,
                                                      Money max_cash) override;
};
