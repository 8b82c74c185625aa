#pragma once

#include "actions/action_result.h"

#include <QString>
#include <optional>

// The words of the player's actions: their questions, the boxes that follow and their log
// lines. Company names inside are plain text; the page escapes them for the log and shows
// boxes with Qt::PlainText.

enum class NoticeKind { question, warning, information };

struct Notice {
    NoticeKind kind = NoticeKind::warning;
    QString title;
    QString text;

    bool operator==(const Notice&) const = default;
};

struct LogLine {
    QString text;
    QString color;

    bool operator==(const LogLine&) const = default;
};

// The box that explains a refusal; nothing for a refusal that stays silent (terrain, no
// water beside a waterworks, nothing to act on) and for done / upgrade_instead.
std::optional<Notice> refusal_notice(ActionStatus status);

Notice upgrade_question(const ActionResult& quote);
Notice takeover_question(const ActionResult& quote);
Notice buy_question(const ActionResult& quote);
Notice sell_question(const ActionResult& quote);

// "M&A: 子会社化" or "M&A: 完全支配" after a purchase, when the lot crossed a threshold.
std::optional<Notice> purchase_notice(const ActionResult& bought);

LogLine build_log(const ActionResult& done);
// A lot bought; a new subsidiary or full control is told in its own words.
LogLine purchase_log(const ActionResult& bought);
LogLine upgrade_log(const ActionResult& done);
LogLine takeover_log(const ActionResult& done);
LogLine sale_log(const ActionResult& done);
LogLine founding_log(const ActionResult& done);
