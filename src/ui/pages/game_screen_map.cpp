#include "ui/pages/game_screen.h"

#include "ui/map/map_panel.h"

#include <QKeyEvent>

// The names the map is known by on the page; its region does the work.

int GameScreen::tile_size() const
{
    return map_panel_->tile_size();
}

void GameScreen::refresh_tile(int x, int y)
{
    map_panel_->refresh_tile(x, y);
}

void GameScreen::update_zoom_visuals()
{
    map_panel_->update_zoom_visuals();
}

void GameScreen::change_zoom(double delta)
{
    map_panel_->change_zoom(delta);
}

void GameScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Z)
        change_zoom(MapPanel::ZOOM_STEP);
    else if (event->key() == Qt::Key_X)
        change_zoom(-MapPanel::ZOOM_STEP);
    else
        QWidget::keyPressEvent(event);
}
