#pragma once

#include "actions/action_changes.h"
#include "actions/action_messages.h"
#include "actions/action_result.h"

#include <memory>
#include <optional>

// One operation of the player, as the action flow runs it: query, perhaps a question,
// execute, then what to tell the player and what changed.
class PlayerAction {
public:
    virtual ~PlayerAction() = default;

    // Prices and checks it without changing anything.
    virtual ActionResult query() = 0;
    // Checks again against the state of this moment and applies it.
    virtual ActionResult execute() = 0;

    // The question asked between query and execute; nothing when it goes ahead unasked.
    virtual std::optional<Notice> question(const ActionResult&) const { return std::nullopt; }
    // The box shown once it was applied.
    virtual std::optional<Notice> notice(const ActionResult&) const { return std::nullopt; }
    virtual std::optional<LogLine> log_line(const ActionResult&) const { return std::nullopt; }
    // How the player's cash moved: by default the price was paid.
    virtual Money cash_change(const ActionResult& done) const { return -done.price; }
    // What it changed beyond the player's figures: by default nothing more.
    virtual ActionChanges changes(const ActionResult&) const { return {}; }

    // The action offered in place of this one when its query says upgrade_instead.
    virtual std::unique_ptr<PlayerAction> instead() const { return nullptr; }
};
