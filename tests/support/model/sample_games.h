#pragma once

#include "model/game.h"

#include <QString>
#include <memory>

// Games of some standing, built by hand (no monthly step needed), the same for the same seed.

// A new game: the player's company, nineteen rivals, a random map, nothing built.
std::unique_ptr<Game> make_new_game(quint64 seed = 1);

// A game in its thirteenth year with everything a save must carry: buildings of several
// owners at every level, ownerless buildings of a bankrupt rival, the player's holdings in a
// deliberate order (one sold and bought again, so it stands last), a rival subsidiary, two
// founded subsidiaries (one with a specialty), a holding by a rival, ten-year histories,
// resource figures, negative amounts, and names with Japanese, emoji, markup, quotes, control
// characters and an empty one.
std::unique_ptr<Game> make_rich_game(quint64 seed = 7);

// Index of the rich game's bankrupt rival and of its first founded subsidiary.
inline constexpr int RICH_BANKRUPT = 9;
inline constexpr int RICH_FIRST_SUBSIDIARY = 20;

// A message log in the shape a rich-text box exports it, with bold time stamps and colours.
QString sample_log_html();
