/*
 * Reads the command line in one pass from left to right, storing values straight into the options
 * and stopping at the first fault with a message. Checks that need the whole line, the required
 * options and the clash between the two output files, wait until the loop is over. A failed parse
 * can leave the fields partly filled, so the options are of use only after a true result. The help
 * text takes its month limit from the same constant that the parser checks.
 */
#include "sim/sim_options.h"

#include "model/money.h"
#include "save/quoted_excerpt.h"
#include "sim/sim_name_check.h"
#include "sim/sim_script.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// Each option here takes exactly one value. parse() handles --csv in its final else, so an option
// added here without a branch of its own there would overwrite csv_file.
const QStringList VALUE_OPTIONS = {u"--seed"_s,   u"--months"_s, u"--cash"_s, u"--name"_s,
                                   u"--load"_s,   u"--script"_s, u"--save"_s, u"--csv"_s};

// Where a write to `path` lands, so that two spellings of one file are told to be one.
QString landing_place(const QString& path)
{
    const QFileInfo info(path);
    // Resolves links and dots, but is empty for a file that does not exist yet, as an output often
    // is; the absolute path is the answer then.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
}

QString SimOptions::usage()
{
    return u"usage: corvane-sim --seed N [--load FILE] [--name NAME] [--cash AMOUNT] --months M\n"
           "                   [--script FILE] [--save FILE] [--csv FILE]\n"
           "       corvane-sim --help | --version"_s;
}

QString SimOptions::help()
{
    return usage() + u"\n\n"
           "Plays Corvane RTS headless over the game's own rules.\n\n"
           "  --seed N         the random seed (required)\n"
           "  --months M       months to step, 0 to %1 (required)\n"
           "  --load FILE      start from a save file instead of a new game\n"
           "  --name NAME      the player's company name in a new game (default 株式会社Velk)\n"
           "  --cash AMOUNT    the player's starting cash in a new game (default 2000000)\n"
           "  --script FILE    player actions, one a line: <month> <action> <arguments>\n"
           "  --save FILE      write the final state as a save file the game loads\n"
           "  --csv FILE       write one row a month: year, month, economy, then cash,\n"
           "                   total assets and share price of every company\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit"_s.arg(MAX_SIM_MONTHS);
}

bool SimOptions::parse(const QStringList& arguments, QString& error)
{
    bool has_seed = false;
    bool has_months = false;
    QSet<QString> given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments[i];
        // Help and version end the parse with success at once, so the required options may be
        // missing and later arguments go unread; a fault earlier in the line still wins.
        if (option == u"--help" || option == u"-h") {
            show_help = true;
            return true;
        }
        if (option == u"--version") {
            show_version = true;
            return true;
        }
        if (!VALUE_OPTIONS.contains(option)) {
            error = u"unknown option %1"_s.arg(quoted_excerpt(option));
            return false;
        }
        if (given.contains(option)) {
            error = u"%1 is given twice"_s.arg(option);
            return false;
        }
        given.insert(option);
        if (i + 1 >= arguments.size()) {
            error = u"%1 needs a value"_s.arg(option);
            return false;
        }
        // Taking the value moves the index past it, so it is never looked up as an option: `--name
        // --seed` gives the name "--seed".
        const QString value = arguments[++i];
        if (value.isEmpty()) {
            error = u"%1 needs a value, not an empty text"_s.arg(option);
            return false;
        }
        bool ok = true;
        if (option == u"--seed") {
            seed = value.toULongLong(&ok);
            has_seed = ok;
        } else if (option == u"--months") {
            months = value.toInt(&ok);
            // toInt() gives 0 on failure, which lies inside the range, so the conversion result
            // has to stay part of the test.
            ok = ok && months >= 0 && months <= MAX_SIM_MONTHS;
            has_months = ok;
        } else if (option == u"--cash") {
            cash = value.toLongLong(&ok);
            ok = ok && cash >= 0 && cash <= MONEY_LIMIT;
        } else if (option == u"--name") {
            if (const QString problem = sim_name_problem(value); !problem.isEmpty()) {
                error = u"--name: "_s + problem;
                return false;
            }
            name = value;
        } else if (option == u"--load") {
            load_file = value;
        } else if (option == u"--script") {
            script_file = value;
        } else if (option == u"--save") {
            save_file = value;
        } else {
            csv_file = value;
        }
        if (!ok) {
            error = u"%1 does not take %2"_s.arg(option, quoted_excerpt(value));
            if (option == u"--months")
                error += u" (0 to %1)"_s.arg(MAX_SIM_MONTHS);
            return false;
        }
    }
    // Flags tell what was given, not the values, since 0 is valid both as a seed and as a number
    // of months.
    if (!has_seed || !has_months) {
        error = u"--seed and --months are required"_s;
        return false;
    }
    if (!save_file.isEmpty() && !csv_file.isEmpty() &&
        landing_place(save_file) == landing_place(csv_file)) {
        error = u"--save and --csv name the same file"_s;
        return false;
    }
    return true;
}
