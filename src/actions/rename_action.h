#pragma once

#include "actions/player_action.h"

#include <QString>

class Game;

// Giving the player's company a new name as typed, spaces and all, cut at the name limit.
class RenameAction : public PlayerAction {
public:
    RenameAction(Game& game, const QString& name);

    // Only an empty name is refused, silently.
    ActionResult query() override;
    ActionResult execute() override;

private:
    Game& game_;
    QString name_;
};
