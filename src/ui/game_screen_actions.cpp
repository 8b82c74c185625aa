#include "ui/game_screen.h"

#include "rules/build_action.h"
#include "rules/takeover_action.h"
#include "rules/tile_click.h"
#include "rules/upgrade_action.h"
#include "ui/map_tile.h"

// The player's map actions. Each one only changes the clicked tile, so only that tile is
// refreshed; the actions word nothing themselves, the rules' notices do.

void GameScreen::on_tile_clicked(MapTile* tile)
{
    switch (classify_tile_click(*game_, tile->x(), tile->y(), selected_build_key.has_value())) {
    case TileClick::build:
        try_build(tile, *selected_build_key);
        break;
    case TileClick::upgrade:
        try_upgrade(tile);
        break;
    case TileClick::takeover:
        try_hostile_takeover(tile);
        break;
    case TileClick::nothing:
        break;
    }
}

void GameScreen::try_build(MapTile* tile, FacilityKey key)
{
    // No question: the build goes ahead at once or is refused.
    const ActionResult built = BuildAction(*game_, tile->x(), tile->y(), key).execute();
    if (built.status == ActionStatus::upgrade_instead) {
        try_upgrade(tile);
        return;
    }
    if (!built.ok()) {
        show_refusal(built.status);
        return;
    }
    refresh_tile(tile);
    update_ui();
}

void GameScreen::try_upgrade(MapTile* tile)
{
    UpgradeAction upgrade(*game_, tile->x(), tile->y());
    const ActionResult quote = upgrade.query();
    if (!quote.ok()) {
        show_refusal(quote.status);
        return;
    }
    if (!ask(upgrade_question(quote)))
        return;
    // Months may have passed while the question was open: the action checks again.
    const ActionResult done = upgrade.execute();
    if (!done.ok()) {
        show_refusal(done.status);
        return;
    }
    refresh_tile(tile);
    update_ui();
    write_log(upgrade_log(done));
}

void GameScreen::try_hostile_takeover(MapTile* tile)
{
    TakeoverAction takeover(*game_, tile->x(), tile->y());
    const ActionResult quote = takeover.query();
    if (!quote.ok()) {
        show_refusal(quote.status);
        return;
    }
    if (!ask(takeover_question(quote)))
        return;
    const ActionResult done = takeover.execute();
    if (!done.ok()) {
        show_refusal(done.status);
        return;
    }
    refresh_tile(tile);
    update_ui();
    write_log(takeover_log(done));
}
