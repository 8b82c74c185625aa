#pragma once

#include "model/game_limits.h"
#include "model/money.h"

#include <QtGlobal>

// The bounds a saved game must keep. Far beyond anything a game reaches, yet small enough
// that every sum the rules form over a loaded game stays inside 64 bits, and every amount is
// an integer a JSON number holds exactly (below 2^53).
namespace SaveLimits {
inline constexpr Money MAX_AMOUNT = MONEY_LIMIT; // what the ledger's sums stop at
inline constexpr Money MAX_STOCK_PRICE = MAX_AMOUNT / 1000;     // assets per share
inline constexpr int MAX_COMPANIES = GameLimits::MAX_COMPANIES;
inline constexpr int MAX_YEAR = GameLimits::MAX_YEAR;
inline constexpr int MAX_BANKRUPTCY_COUNT = GameLimits::RED_MONTHS_TO_BANKRUPTCY;
inline constexpr double MIN_ECONOMY = GameLimits::ECONOMY_MIN;
inline constexpr double MAX_ECONOMY = GameLimits::ECONOMY_MAX;
// The largest game the saver can write (every company, ten-year histories, a full log of the
// longest lines) takes some 14 MB; the bound leaves room above it and keeps any file the
// loader reads cheap to refuse or load.
inline constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;
}
