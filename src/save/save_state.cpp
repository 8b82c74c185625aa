/*
 * Builds the view by pointing at the companies, cells and logs of its source, while year, month
 * and economy are copied and so do not follow later changes.
 */
#include "save/save_state.h"

#include "model/game.h"
#include "save/save_record.h"

SaveState SaveState::of(const Game& game, const QString& logs)
{
    SaveState state = of(game);
    // Keeps the address of the caller's string, which must outlive the view too.
    state.logs = &logs;
    return state;
}

SaveState SaveState::of(const Game& game)
{
    SaveState state;
    state.year = game.year;
    state.month = game.month;
    state.economy = game.economy_factor;
    state.companies = &game.companies;
    state.player = game.player_company;
    state.cells = &game.cells();
    return state;
}

SaveState SaveState::of(const SaveRecord& record)
{
    SaveState state;
    state.year = record.year;
    state.month = record.month;
    state.economy = record.economy;
    state.companies = &record.companies;
    state.player = record.player;
    state.cells = &record.cells;
    state.logs = &record.logs;
    return state;
}
