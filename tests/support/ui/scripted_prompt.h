#pragma once

#include "ui/prompts/prompt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// A prompt that answers from a script and records every call. A scripted step may run a
// callback while its question is "open" (a month passing inside a modal box).
// Messages (warn, inform, critical) need no answer: they take a step only when the next
// step is a message step. Unscripted questions are answered No / cancel and flagged.
class ScriptedPrompt : public Prompt {
public:
    struct Call {
        QString kind; // "yes_no", "warn", "inform", "critical", "choose", "get_text", "found_subsidiary"
        QString title;
        QString text;
        QStringList buttons;
        QString initial;
        bool discards = false; // asked with No as the default answer
    };
    using WhileOpen = std::function<void()>;

    ScriptedPrompt& then_yes_no(bool answer, WhileOpen while_open = {});
    ScriptedPrompt& then_message(WhileOpen while_open = {});
    ScriptedPrompt& then_choose(int index, WhileOpen while_open = {});
    ScriptedPrompt& then_text(std::optional<QString> answer, WhileOpen while_open = {});
    ScriptedPrompt& then_subsidiary(std::optional<SubsidiaryRequest> answer,
                                    WhileOpen while_open = {});

    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
    // Recorded as a "yes_no" call marked `discards`, answered by a yes/no step.
    bool ask_to_discard(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttons) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    // Answers without drawing: the suggested name's draw belongs to the real dialog.
    std::optional<SubsidiaryRequest> found_subsidiary(QWidget* parent, Random& random,
                                                      Money max_cash) override;
    // Nothing is really open; only counted.
    void close_open() override { ++closes_; }

    const QList<Call>& calls() const { return calls_; }
    // Calls of one kind, e.g. every "warn".
    QList<Call> calls_of(const QString& kind) const;
    void clear_calls() { calls_.clear(); }
    // Questions asked without a scripted answer, or against the wrong kind of step.
    const QStringList& errors() const { return errors_; }
    qsizetype remaining() const { return qsizetype(script_.size()); }
    int closes() const { return closes_; }

private:
    struct Step {
        QString kind;
        bool yes = false;
        int index = -1;
        std::optional<QString> text;
        std::optional<SubsidiaryRequest> request;
        WhileOpen while_open;
    };
    // Takes the next step if it is of `kind`; otherwise records an error for questions.
    bool take(const QString& kind, Step& step, bool needs_answer);
    void message(const QString& kind, const QString& title, const QString& text);

    std::deque<Step> script_;
    QList<Call> calls_;
    QStringList errors_;
    int closes_ = 0;
};
