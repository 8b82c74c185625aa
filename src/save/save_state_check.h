#pragma once

#include <QString>

struct SaveState;

// What is wrong with a state that is to be saved or has just been decoded, as a reason the
// player can read ("companies[3].cash: ..."); an empty text when nothing is.
// The same test guards both sides, so a game that saves is a game that loads.
QString save_state_problem(const SaveState& state);
