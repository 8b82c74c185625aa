#pragma once

#include "model/catalogue.h"
#include "model/money.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One scripted player action, run just before month `month` + 1 is stepped.
struct ScriptAction {
    enum class Kind { build, upgrade, takeover, buy, sell, found, rename };

    int line = 0;  // 1-based line in the script file
    int month = 0;
    Kind kind = Kind::build;
    int row = 0;
    int col = 0;
    std::optional<FacilityKey> facility; // build: what; found: the specialty (none for "-")
    int company_index = 0;               // buy, sell
    Money capital = 0;                   // found
    QString name;                        // found, rename
    QString text;                        // the line as written, for the outcome report
};

// A parsed script, or the first malformed line's number and what is wrong with it.
struct ScriptParse {
    std::vector<ScriptAction> actions;
    int error_line = 0;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The bounds of a script file: far more than a scripted game of a thousand years needs.
inline constexpr qint64 MAX_SCRIPT_BYTES = 16 * 1024 * 1024;
inline constexpr qsizetype MAX_SCRIPT_LINE_CHARS = 1000;
// The longest run, by --months, and so the last month a script may name.
inline constexpr int MAX_SIM_MONTHS = 1'000'000;

// Parses "<m> <action> <args>" lines; '#' starts a comment, blank lines are skipped.
// `months` is the length of the run: an action that would never run is an error too.
ScriptParse parse_script(const QString& text, int months);
