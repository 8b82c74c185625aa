#include "model/money.h"

#include <algorithm>
#include <cmath>
#include <limits>

Money money_trunc(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<Money>::max();
    if (value <= -limit)
        return std::numeric_limits<Money>::min();
    return static_cast<Money>(std::trunc(value));
}

Money pinned(Money amount)
{
    return std::clamp(amount, -MONEY_LIMIT, MONEY_LIMIT);
}

QString format_thousands(Money amount)
{
    const bool negative = amount < 0;
    // Work in unsigned so the most negative amount has a magnitude too.
    quint64 magnitude = negative ? quint64(0) - quint64(amount) : quint64(amount);
    QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return negative ? QLatin1Char('-') + out : out;
}

QString format_money(Money amount)
{
    return QLatin1Char('$') + format_thousands(amount);
}
