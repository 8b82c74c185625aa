#pragma once

#include <QString>
#include <QtGlobal>

// Every amount in the game is whole dollars in 64 bits; cash may be negative.
using Money = qint64;

// A product with a real number, formed in double by the caller in the order the rule
// gives, truncated toward zero. Out-of-range or NaN values are pinned so that no
// later arithmetic overflows.
Money money_trunc(double value);

// "1,234" / "-1,234": digits with comma thousands separators.
QString format_thousands(Money amount);

// "$1,234" and "$-1,234": the one way every screen and log line writes money.
QString format_money(Money amount);
