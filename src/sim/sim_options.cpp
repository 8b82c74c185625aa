#include "sim/sim_options.h"

#include "model/company.h"
#include "model/money.h"

using namespace Qt::StringLiterals;

QString SimOptions::usage()
{
    return u"usage: corvane-sim --seed N [--load FILE] [--name NAME] [--cash AMOUNT] --months M\n"
           "                   [--script FILE] [--save FILE] [--csv FILE]"_s;
}

bool SimOptions::parse(const QStringList& arguments, QString& error)
{
    bool has_seed = false;
    bool has_months = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = u"%1 needs a value"_s.arg(option);
            return false;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (option == u"--seed") {
            seed = value.toULongLong(&ok);
            has_seed = ok;
        } else if (option == u"--months") {
            months = value.toInt(&ok);
            ok = ok && months >= 0;
            has_months = ok;
        } else if (option == u"--cash") {
            cash = value.toLongLong(&ok);
            ok = ok && cash >= 0 && cash <= MONEY_LIMIT;
        } else if (option == u"--name") {
            if (value.size() > Company::MAX_NAME_LENGTH) {
                error = u"--name is %1 characters long (at most %2)"_s.arg(value.size()).arg(
                    Company::MAX_NAME_LENGTH);
                return false;
            }
            name = value;
        } else if (option == u"--load") {
            load_file = value;
        } else if (option == u"--script") {
            script_file = value;
        } else if (option == u"--save") {
            save_file = value;
        } else if (option == u"--csv") {
            csv_file = value;
        } else {
            error = u"unknown option %1"_s.arg(option);
            return false;
        }
        if (!ok) {
            error = u"%1 does not take \"%2\""_s.arg(option, value);
            return false;
        }
    }
    if (!has_seed || !has_months) {
        error = u"--seed and --months are required"_s;
        return false;
    }
    return true;
}
