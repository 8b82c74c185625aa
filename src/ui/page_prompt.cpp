/*
 * Forwards prompts to inner_, but lets an answer count only while the page still wants it. A
 * question takes a ticket before it opens, and an answer whose ticket was closed in the meantime
 * becomes false, -1 or nullopt. Plain messages return nothing, so they need no ticket and only
 * check left_.
 */
#include "ui/page_prompt.h"

bool PagePrompt::ask_yes_no(QWidget* parent, const QString& title, const QString& text)
{
    if (left_)
        return false;
    // Taken before the inner call, because close_open() may run while that call is still waiting
    // for its answer.
    const int ticket = open_ticket();
    const bool yes = inner_.ask_yes_no(parent, title, text);
    return yes && !was_closed(ticket);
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
    if (left_)
        return -1;
    const int ticket = open_ticket();
    const int pressed = inner_.choose(parent, title, text, buttons);
    return was_closed(ticket) ? -1 : pressed;
}

std::optional<QString> PagePrompt::get_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& initial)
{
    if (left_)
        return std::nullopt;
    const int ticket = open_ticket();
    std::optional<QString> typed = inner_.get_text(parent, title, label, initial);
    return was_closed(ticket) ? std::nullopt : typed;
}

std::optional<SubsidiaryRequest> PagePrompt::found_subsidiary(QWidget* parent, Random& random,
                                                              Money max_cash)
{
    if (left_)
        return std::nullopt;
    const int ticket = open_ticket();
    std::optional<SubsidiaryRequest> request = inner_.found_subsidiary(parent, random, max_cash);
    return was_closed(ticket) ? std::nullopt : request;
}

void PagePrompt::close_open()
{
    // Marked before the inner prompts are closed, so a question that returns because of it finds
    // its ticket closed. left_ stays as it is, so later questions are still asked.
    closed_upto_ = issued_;
    inner_.close_open();
}

void PagePrompt::leave()
{
    // Set first, so code that resumes when its box closes cannot open another one through this
    // object.
    left_ = true;
    close_open();
}
