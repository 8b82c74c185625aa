#pragma once

#include "actions/player_action.h"

#include <functional>

// The answer to a question: the page asks the player, the simulator always says Yes.
using AskQuestion = std::function<bool(const Notice& question)>;

struct ActionOutcome {
    // The last result: the refusal, or what was applied.
    ActionResult result;
    // The player answered No: nothing happened and nothing is said.
    bool declined = false;
    // Only when applied.
    std::optional<Notice> notice;
    std::optional<LogLine> log_line;
    // What the player's cash gained (or, below zero, paid).
    Money cash_change = 0;
    ActionChanges changes;

    bool applied() const { return !declined && result.ok(); }
    // The box explaining a refusal; nothing after No, success or a silent refusal.
    std::optional<Notice> refusal() const;
};

// query → ask → execute → report, the same for the page and the simulator. Months can pass
// while a question is open: when the answer finds the price moved, the same question is
// asked again with the new figure, and nothing is traded at the old one.
ActionOutcome run_action(PlayerAction& action, const AskQuestion& ask);
