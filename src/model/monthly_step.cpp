#include "model/game.h"

void Game::process_month()
{
    if (++month > 12) {
        month = 1;
        for (auto& c : companies)
            c->archive_year(year);
        ++year;
        emit year_closed();
    }
}
