/*
 * Filters events for the map's tiles and shows the building options when an empty one is asked for
 * its tooltip; other events pass on untouched.
 */
#include "ui/map/empty_tile_tips.h"

#include "ui/map/build_options_tip.h"
#include "ui/map/map_tile.h"

#include <QHelpEvent>
#include <QToolTip>

EmptyTileTips::EmptyTileTips(const Game& game, QObject* parent) : QObject(parent), game_(game) {}

bool EmptyTileTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* tile = qobject_cast<MapTile*>(watched);
    if (!tile || tile->cell().has_facility())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), build_options_tip(game_, tile->x(), tile->y()), tile);
    // Stops the event here, so the tile's own tooltip handling does not run after this one.
    return true;
}
