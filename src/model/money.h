#pragma once

#include <QString>
#include <QtGlobal>

// Every amount in the game is whole dollars in 64 bits; cash may be negative.
using Money = qint64;

// The most any amount of the ledger reaches either way: 10^15 dollars, a million times the
// asset goal and still an integer a JSON number holds exactly. Sums that could pass it stop
// there, so every sum the rules form stays far inside 64 bits (a full holding of 1,000 shares
// at the highest price is itself an amount) and every state can be saved.
inline constexpr Money MONEY_LIMIT = 1'000'000'000'000'000;

// The amount pinned to [-MONEY_LIMIT, MONEY_LIMIT].
Money pinned(Money amount);

// Adds to an amount of the ledger, stopping at the limit. Both sides are within a few
// limits of zero wherever the rules call it, so the sum itself never overflows.
inline void add_pinned(Money& to, Money amount)
{
    to = pinned(to + amount);
}

// A product with a real number, formed in double by the caller in the order the rule
// gives, truncated toward zero. Out-of-range or NaN values are pinned so that no
// later arithmetic overflows.
Money money_trunc(double value);

// "1,234" / "-1,234": digits with comma thousands separators.
QString format_thousands(Money amount);

// "$1,234" and "$-1,234": the one way every screen and log line writes money.
QString format_money(Money amount);
