#include "sim/sim_name_check.h"

#include "model/company_name.h"
#include "save/quoted_excerpt.h"

using namespace Qt::StringLiterals;

QString sim_name_problem(const QString& name)
{
    if (CompanyName::has_unprintable(name))
        return u"the name holds a control character or half a character: %1"_s.arg(quoted_excerpt(name));
    // Said by its length: the name may be very long, so its characters are counted only
    // once its size is known to be bounded.
    if (name.size() > CompanyName::MAX_UNITS)
        return u"the name takes %1 UTF-16 code units (at most %2 characters, %3 units)"_s
            .arg(name.size())
            .arg(CompanyName::MAX_LENGTH)
            .arg(CompanyName::MAX_UNITS);
    if (const int length = CompanyName::length(name); length > CompanyName::MAX_LENGTH)
        return u"the name is %1 characters long (at most %2)"_s.arg(length).arg(CompanyName::MAX_LENGTH);
    return {};
}
