/*
 * Sorts a click by palette choice first, then facility, then owner, so a chosen facility wins even
 * on an occupied tile.
 */
#include "actions/tile_click.h"

#include "model/game.h"

TileClick classify_tile_click(const Game& game, int x, int y, bool build_key_selected)
{
    if (build_key_selected)
        return TileClick::build;
    const Cell& cell = game.cell(x, y);
    if (!cell.has_facility())
        return TileClick::nothing;
    return cell.owner == game.player_company ? TileClick::upgrade : TileClick::takeover;
}
