/*
 * Turns script text into a list of actions, or into the first fault and its 1-based line number;
 * callers test ok() before they use the actions. parse_script() cuts a line into words and
 * parse_line() makes one action of them, with helpers that throw LineError on a bad word. Only
 * what can be known before the run is checked here; whether the game allows an action shows when
 * it is performed.
 */
#include "sim/sim_script.h"

#include "model/game.h"
#include "save/quoted_excerpt.h"
#include "sim/sim_name_check.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Carries a message up to parse_script(), which knows the line number and turns the exception into
// a result, so it never reaches the caller.
struct LineError {
    QString message;
};

// Reads 64 bits so that 3000000000 as a month still gets the message with the range. The result is
// narrowed at the end, so lo and hi must fit an int.
int parse_int(const QString& word, const QString& what, qint64 lo, qint64 hi)
{
    bool ok = false;
    const qint64 v = word.toLongLong(&ok);
    if (!ok)
        throw LineError{u"%1 must be a whole number, not %2"_s.arg(what, quoted_excerpt(word))};
    if (v < lo || v > hi)
        throw LineError{u"%1 must be between %2 and %3, not %4"_s.arg(what).arg(lo).arg(hi).arg(v)};
    return int(v);
}

// A name as a player could type it.
QString checked_name(const QStringList& words, qsizetype from)
{
    // The line was split at runs of whitespace, so several spaces inside a name come out as one.
    QString name = words.mid(from).join(u' ');
    if (const QString problem = sim_name_problem(name); !problem.isEmpty())
        throw LineError{problem};
    return name;
}

void expect_args(const QStringList& words, qsizetype count, const QString& usage)
{
    // The month and the action word are not arguments: "3 upgrade 1 2" has four words and a count
    // of 2.
    if (words.size() - 2 != count)
        throw LineError{u"expected: <month> %1"_s.arg(usage)};
}

ScriptAction parse_line(const QStringList& words, int months)
{
    ScriptAction a;
    a.month = parse_int(words[0], u"the month"_s, 0, MAX_SIM_MONTHS);
    // Months count from 0, so a run of 12 accepts 0 to 11.
    if (a.month >= months)
        throw LineError{u"month %1 never comes: the run steps %2 months, so actions run before "
                        "months 0 to %3"_s.arg(a.month).arg(months).arg(months - 1)};
    if (words.size() < 2)
        throw LineError{u"an action is missing after the month"_s};
    const QString action = words[1];
    if (action == u"build") {
        expect_args(words, 3, u"build <row> <col> <facility_key>"_s);
        a.kind = ScriptAction::Kind::build;
        a.row = parse_int(words[2], u"the row"_s, 0, Game::ROWS - 1);
        a.col = parse_int(words[3], u"the column"_s, 0, Game::COLS - 1);
        a.facility = facility_from_key(words[4]);
        // The simulator dereferences a build's facility without a test, so a build must not leave
        // here without one.
        if (!a.facility)
            throw LineError{u"unknown facility %1"_s.arg(quoted_excerpt(words[4]))};
    } else if (action == u"upgrade" || action == u"takeover") {
        expect_args(words, 2, action + u" <row> <col>"_s);
        a.kind = action == u"upgrade" ? ScriptAction::Kind::upgrade : ScriptAction::Kind::takeover;
        a.row = parse_int(words[2], u"the row"_s, 0, Game::ROWS - 1);
        a.col = parse_int(words[3], u"the column"_s, 0, Game::COLS - 1);
    } else if (action == u"buy" || action == u"sell") {
        expect_args(words, 1, action + u" <company_index>"_s);
        a.kind = action == u"buy" ? ScriptAction::Kind::buy : ScriptAction::Kind::sell;
        // A loose bound, since the number of companies is not known here; the simulator looks the
        // index up when the action runs and reports one that has no company.
        a.company_index = parse_int(words[2], u"the company index"_s, 0, 1'000'000);
    } else if (action == u"found") {
        if (words.size() < 5)
            throw LineError{u"expected: <month> found <specialty_key or -> <capital> <name...>"_s};
        a.kind = ScriptAction::Kind::found;
        // A dash leaves the facility empty, which stands for no specialty.
        if (words[2] != u"-") {
            a.facility = facility_from_key(words[2]);
            if (!a.facility)
                throw LineError{u"unknown specialty %1 (a facility key, or - for none)"_s.arg(quoted_excerpt(words[2]))};
        }
        bool ok = false;
        a.capital = words[3].toLongLong(&ok);
        if (!ok || a.capital <= 0)
            throw LineError{u"the capital must be a positive whole number, not %1"_s.arg(quoted_excerpt(words[3]))};
        a.name = checked_name(words, 4);
    } else if (action == u"rename") {
        if (words.size() < 3)
            throw LineError{u"expected: <month> rename <name...>"_s};
        a.kind = ScriptAction::Kind::rename;
        a.name = checked_name(words, 2);
    } else {
        throw LineError{u"unknown action %1 (build, upgrade, takeover, buy, sell, found, "
                        "rename)"_s.arg(quoted_excerpt(action))};
    }
    return a;
}
}

ScriptParse parse_script(const QString& text, int months)
{
    ScriptParse result;
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression spaces(u"\\s+"_s);
    int last_month = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Measured on the raw line, comment included, before any copying or splitting.
        if (lines[i].size() > MAX_SCRIPT_LINE_CHARS) {
            // Said by its length: the line itself may be a megabyte.
            result.error_line = int(i + 1);
            result.error = u"the line is %1 characters long (at most %2)"_s.arg(lines[i].size()).arg(
                MAX_SCRIPT_LINE_CHARS);
            return result;
        }
        QString line = lines[i];
        // A '#' counts anywhere, even inside a name: "5 rename A#1" renames to "A".
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        // Also drops the carriage return that a Windows line end leaves after the split at '\n'.
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(spaces, Qt::SkipEmptyParts);
        try {
            ScriptAction a = parse_line(words, months);
            // The simulator walks the list once and runs an action only when its month equals the
            // current one, so an earlier month here would block itself and all that follow. Equal
            // months are fine and run in file order.
            if (a.month < last_month)
                throw LineError{u"month %1 comes after month %2: actions must be in month order"_s
                                    .arg(a.month)
                                    .arg(last_month)};
            last_month = a.month;
            a.line = int(i + 1);
            // The month is left out because the outcome report prints it itself.
            a.text = words.mid(1).join(u' ');
            result.actions.push_back(std::move(a));
        } catch (const LineError& e) {
            result.actions.clear();
            result.error_line = int(i + 1);
            result.error = e.message;
            return result;
        }
    }
    return result;
}
