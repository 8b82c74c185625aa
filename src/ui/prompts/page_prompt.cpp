/*
 * Passes each prompt on to inner_ unless the page was left. Questions go through answer, which
 * also discards a reply when close_open ran while the box waited; messages have no reply, so they
 * check left_ alone.
 */
#include "ui/prompts/page_prompt.h"

bool PagePrompt::ask_yes_no(QWidget* parent, const QString& title, const QString& text)
{
    return answer(false, [&] { return inner_.ask_yes_no(parent, title, text); });
}

bool PagePrompt::ask_to_discard(QWidget* parent, const QString& title, const QString& text)
{
    return answer(false, [&] { return inner_.ask_to_discard(parent, title, text); });
}

void PagePrompt::warn(QWidget* parent, const QString& title, const QString& text)
{
    if (!left_)
        inner_.warn(parent, title, text);
}

void PagePrompt::inform(QWidget* parent, const QString& title, const QString& text)
{
    if (!left_)
        inner_.inform(parent, title, text);
}

void PagePrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    if (!left_)
        inner_.critical(parent, title, text);
}

int PagePrompt::choose(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& buttons)
{
    // -1 is no button's index, so callers must be ready for it.
    return answer(-1, [&] { return inner_.choose(parent, title, text, buttons); });
}

std::optional<QString> PagePrompt::get_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& initial)
{
    return answer(std::optional<QString>(),
                  [&] { return inner_.get_text(parent, title, label, initial); });
}

std::optional<SubsidiaryRequest> PagePrompt::found_subsidiary(QWidget* parent, Random& random,
                                                              Money max_cash)
{
    return answer(std::optional<SubsidiaryRequest>(),
                  [&] { return inner_.found_subsidiary(parent, random, max_cash); });
}

void PagePrompt::close_open()
{
    // With tickets 1 and 2 waiting, this becomes 2: both return their `none`, even if Yes was
    // already pressed in the outer box, while the next box gets ticket 3 and counts again.
    closed_upto_ = issued_;
    inner_.close_open();
}

void PagePrompt::leave()
{
    // Set before closing, so that code resuming after a closed box cannot open a new one.
    left_ = true;
    close_open();
}
