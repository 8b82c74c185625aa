#pragma once

struct SaveRecord;
class Game;

// Puts a decoded record into a running game: calendar, economy factor, the company list and
// the player's company, and every cell's terrain, facility, owner and level (the cells
// themselves stay). Whatever the record does not hold — victory flags, player name, random
// source — stays as it was. Every Company pointer taken from the old list dies here.
void apply_save_record(Game& game, SaveRecord&& record);
