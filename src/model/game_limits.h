#pragma once

// How far a game can go. The save file holds every state within these, so every game the
// rules can reach can be saved and loaded again.
namespace GameLimits {
// The company list: twenty at the start, then founded subsidiaries. A card and a chart bar
// each on the page; founding beyond is refused.
inline constexpr int MAX_COMPANIES = 500;
// The calendar stops counting years here (months still turn): eighty million years past
// anything a simulator run reaches, and far from where a year number would overflow.
inline constexpr int MAX_YEAR = 1'000'000'000;
// The economy factor moves within these bounds and never leaves them.
inline constexpr double ECONOMY_MIN = 0.8;
inline constexpr double ECONOMY_MAX = 1.2;
// Months in a row in the red that end in bankruptcy; the count never goes past it.
inline constexpr int RED_MONTHS_TO_BANKRUPTCY = 3;
}
