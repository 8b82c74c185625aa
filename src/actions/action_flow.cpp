/*
 * Drives a PlayerAction from quote to outcome. A refused quote ends the run before any question is
 * asked, and the notice, log line, changes and cash change are collected only after execute has
 * succeeded.
 */
#include "actions/action_flow.h"

std::optional<Notice> ActionOutcome::refusal() const
{
    if (declined || result.ok())
        return std::nullopt;
    return refusal_notice(result.status);
}

ActionOutcome run_action(PlayerAction& action, const AskQuestion& ask)
{
    ActionOutcome outcome;
    ActionResult quote = action.query();
    if (quote.status == ActionStatus::upgrade_instead) {
        if (const std::unique_ptr<PlayerAction> other = action.instead())
            return run_action(*other, ask);
    }
    for (;;) {
        if (!quote.ok()) {
            outcome.result = quote;
            return outcome;
        }
        if (const std::optional<Notice> question = action.question(quote);
            question && !ask(*question)) {
            // The quote's status is done here, so the declined flag alone tells a No from an
            // applied action.
            outcome.result = quote;
            outcome.declined = true;
            return outcome;
        }
        outcome.result = action.execute();
        if (outcome.result.status != ActionStatus::price_moved)
            break;
        // The new quote passes through the refusal check and the question again, since more than
        // the price may have changed meanwhile.
        quote = action.query();
    }
    if (outcome.result.ok()) {
        outcome.notice = action.notice(outcome.result);
        outcome.log_line = action.log_line(outcome.result);
        outcome.changes = action.changes(outcome.result);
        outcome.cash_change = action.cash_change(outcome.result);
    }
    return outcome;
}
