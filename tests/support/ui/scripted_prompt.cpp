/*
 * Answers questions from a queue of steps. The then_ methods append a step and return the prompt
 * for chaining; the box methods record their call first and then let take look for a matching
 * step. Steps are used strictly in order, so one of another kind stays at the front and holds back
 * those behind it.
 */
#include "scripted_prompt.h"

using namespace Qt::StringLiterals;

ScriptedPrompt& ScriptedPrompt::then_yes_no(bool answer, WhileOpen while_open)
{
    Step s;
    s.kind = u"yes_no"_s;
    s.yes = answer;
    s.while_open = std::move(while_open);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPrompt& ScriptedPrompt::then_message(WhileOpen while_open)
{
    Step s;
    s.kind = u"message"_s;
    s.while_open = std::move(while_open);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPrompt& ScriptedPrompt::then_choose(int index, WhileOpen while_open)
{
    Step s;
    s.kind = u"choose"_s;
    s.index = index;
    s.while_open = std::move(while_open);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPrompt& ScriptedPrompt::then_text(std::optional<QString> answer, WhileOpen while_open)
{
    Step s;
    s.kind = u"get_text"_s;
    s.text = std::move(answer);
    s.while_open = std::move(while_open);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPrompt& ScriptedPrompt::then_subsidiary(std::optional<SubsidiaryRequest> answer,
                                                WhileOpen while_open)
{
    Step s;
    s.kind = u"found_subsidiary"_s;
    s.request = std::move(answer);
    s.while_open = std::move(while_open);
    script_.push_back(std::move(s));
    return *this;
}

// On false, step keeps its defaults and the script is untouched, so the caller falls back to its
// own No or cancel.
bool ScriptedPrompt::take(const QString& kind, Step& step, bool needs_answer)
{
    if (!script_.empty() && script_.front().kind == kind) {
        // Moved out and popped before the callback runs, so a question asked inside the callback
        // meets the next step and not this one again.
        step = std::move(script_.front());
        script_.pop_front();
        if (step.while_open)
            step.while_open();
        return true;
    }
    // With a message step in front, a choose question records "choose asked, message scripted".
    if (needs_answer) {
        errors_ << (script_.empty() ? u"unscripted %1"_s.arg(kind)
                                    : u"%1 asked, %2 scripted"_s.arg(kind, script_.front().kind));
    }
    return false;
}

void ScriptedPrompt::message(const QString& kind, const QString& title, const QString& text)
{
    // Recorded as warn, inform or critical but matched as "message", so one then_message step
    // serves whichever of them comes.
    calls_.append({kind, title, text, {}, {}});
    Step step;
    take(u"message"_s, step, false);
}

bool ScriptedPrompt::ask_yes_no(QWidget*, const QString& title, const QString& text)
{
    calls_.append({u"yes_no"_s, title, text, {}, {}});
    Step step;
    return take(u"yes_no"_s, step, true) && step.yes;
}

bool ScriptedPrompt::ask_to_discard(QWidget* parent, const QString& title, const QString& text)
{
    // The index is taken before asking because a callback may record further calls, so the last
    // entry need not be this one. The callback must not clear the record, or the index would no
    // longer fit.
    const qsizetype asked = calls_.size();
    const bool yes = ask_yes_no(parent, title, text);
    calls_[asked].discards = true;
    return yes;
}

void ScriptedPrompt::warn(QWidget*, const QString& title, const QString& text)
{
    message(u"warn"_s, title, text);
}

void ScriptedPrompt::inform(QWidget*, const QString& title, const QString& text)
{
    message(u"inform"_s, title, text);
}

void ScriptedPrompt::critical(QWidget*, const QString& title, const QString& text)
{
    message(u"critical"_s, title, text);
}

int ScriptedPrompt::choose(QWidget*, const QString& title, const QString& text,
                           const QStringList& buttons)
{
    calls_.append({u"choose"_s, title, text, buttons, {}});
    Step step;
    // An unmatched question returns -1, the same as a step's default index.
    return take(u"choose"_s, step, true) ? step.index : -1;
}

std::optional<QString> ScriptedPrompt::get_text(QWidget*, const QString& title,
                                                const QString& label, const QString& initial)
{
    calls_.append({u"get_text"_s, title, label, {}, initial});
    Step step;
    // A scripted nullopt and a missing step look alike to the caller; only the missing one is
    // noted in the errors.
    return take(u"get_text"_s, step, true) ? step.text : std::nullopt;
}

std::optional<SubsidiaryRequest> ScriptedPrompt::found_subsidiary(QWidget*, Random&,
                                                                  Money max_cash)
{
    // The cash limit is kept as the call's text, so a test can check it: 500000 is stored as
    // "500000".
    calls_.append({u"found_subsidiary"_s, {}, QString::number(max_cash), {}, {}});
    Step step;
    return take(u"found_subsidiary"_s, step, true) ? step.request : std::nullopt;
}

QList<ScriptedPrompt::Call> ScriptedPrompt::calls_of(const QString& kind) const
{
    QList<Call> out;
    for (const Call& c : calls_) {
        if (c.kind == kind)
            out << c;
    }
    return out;
}
