#include "save/save_apply.h"

#include "model/game.h"
#include "save/save_record.h"

void apply_save_record(Game& game, SaveRecord&& record)
{
    game.year = record.year;
    game.month = record.month;
    game.economy_factor = record.economy;
    // Moving the owning pointers keeps every company at its address, so the record's
    // references (parents, holdings, cell owners) stay valid in the game.
    game.companies = std::move(record.companies);
    game.player_company = record.player;

    game.cells().resize(record.cells.size());
    for (int r = 0; r < Game::ROWS; ++r) {
        for (int c = 0; c < Game::COLS; ++c) {
            const Cell& saved = record.cells[size_t(r * Game::COLS + c)];
            Cell& cell = game.cell(r, c);
            cell.x = r;
            cell.y = c;
            cell.terrain = saved.terrain;
            cell.set_facility(saved.facility_key, saved.owner, saved.level);
        }
    }
    record.player = nullptr;
    record.cells.clear();
}
