#include "ui/pages/game_screen.h"

#include "actions/action_flow.h"
#include "actions/build_action.h"
#include "actions/rename_action.h"
#include "actions/takeover_action.h"
#include "actions/tile_click.h"
#include "actions/upgrade_action.h"
#include "ui/map/map_panel.h"
#include "ui/map/map_tile.h"
#include "ui/prompts/prompt.h"

using namespace Qt::StringLiterals;

// The player's actions all run through the shared action flow: the page asks through its
// prompt, shows what the rules word, and refreshes what the action says it changed.

ActionOutcome GameScreen::perform(PlayerAction& action)
{
    const ActionOutcome outcome = run_action(action, [this](const Notice& q) { return ask(q); });
    if (const std::optional<Notice> refusal = outcome.refusal())
        show_notice(*refusal);
    if (!outcome.applied())
        return outcome;
    show_amount(outcome);
    if (outcome.notice)
        show_notice(*outcome.notice);
    refresh_after(outcome.changes);
    if (outcome.log_line)
        write_log(*outcome.log_line);
    return outcome;
}

void GameScreen::refresh_after(const ActionChanges& changes)
{
    if (changes.companies)
        create_company_cards();
    for (const QPoint& cell : changes.cells)
        refresh_tile(cell.x(), cell.y());
    update_ui();
    // A company's new colour frames its buildings all over the map.
    if (changes.colours)
        update_zoom_visuals();
    refresh_shown_chart();
}

void GameScreen::on_tile_clicked(MapTile* tile)
{
    const std::optional<FacilityKey> chosen = map_panel_->selected_facility();
    switch (classify_tile_click(*game_, tile->x(), tile->y(), chosen.has_value())) {
    case TileClick::build: {
        BuildAction build(*game_, tile->x(), tile->y(), *chosen);
        if (perform(build).result.status == ActionStatus::not_allowed)
            explain_refused_build(tile);
        break;
    }
    case TileClick::upgrade: {
        UpgradeAction upgrade(*game_, tile->x(), tile->y());
        perform(upgrade);
        break;
    }
    case TileClick::takeover: {
        TakeoverAction takeover(*game_, tile->x(), tile->y());
        perform(takeover);
        break;
    }
    case TileClick::nothing:
        break;
    }
}

void GameScreen::rename_player_company()
{
    const std::optional<QString> name =
        prompt_->get_text(this, u"社名変更"_s, u"新しい社名を入力してください:"_s,
                          game_->player_company->name);
    // The clock ran while the dialog was open; the action looks the company up again.
    if (!name)
        return;
    RenameAction rename(*game_, *name);
    perform(rename);
}
