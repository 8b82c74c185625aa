#include "ui/pages/game_screen.h"

#include "ui/map/empty_tile_tips.h"
#include "ui/map/map_tile.h"
#include "ui/map/palette_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

void GameScreen::build_map(QHBoxLayout* top_row)
{
    map_scroll = new QScrollArea(this);
    map_scroll->setFrameShape(QFrame::NoFrame);
    // Z and X must reach the page.
    map_scroll->setFocusPolicy(Qt::NoFocus);
    map_scroll->setWidgetResizable(true);
    // The map and the right panel share the width 4 : 2 whatever the texts on the right.
    map_scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    map_widget = new QWidget;
    map_layout = new QGridLayout(map_widget);
    map_layout->setSpacing(1);
    map_scroll->setWidget(map_widget);
    top_row->addWidget(map_scroll, 4);

    tiles.clear();
    empty_tile_tips_ = new EmptyTileTips(*game_, this);
    for (int r = 0; r < Game::ROWS; ++r) {
        QList<MapTile*> row;
        row.reserve(Game::COLS);
        for (int c = 0; c < Game::COLS; ++c) {
            // Made as a child of the map so the layout does not reparent 1,600 widgets.
            auto* tile = new MapTile(game_->cell(r, c), map_widget);
            connect(tile, &MapTile::clicked, this, [this, tile] { on_tile_clicked(tile); });
            tile->installEventFilter(empty_tile_tips_);
            map_layout->addWidget(tile, r, c);
            row.append(tile);
        }
        tiles.append(row);
    }
}

int GameScreen::tile_size() const
{
    return int(base_tile_size * zoom_level);
}

int GameScreen::tile_font_size() const
{
    return int(24 * zoom_level);
}

void GameScreen::refresh_tile(MapTile* tile)
{
    tile->refresh_visuals(tile_size(), tile_font_size());
}

void GameScreen::refresh_tile(int x, int y)
{
    if (x >= 0 && x < tiles.size() && y >= 0 && y < tiles[x].size())
        refresh_tile(tiles[x][y]);
}

// Every tile at the current zoom, in one synchronous pass: the map repaints once afterwards.
// Switching the map's updates off around it would only add a queued update per tile.
void GameScreen::update_zoom_visuals()
{
    const int size = tile_size();
    const int font_size = tile_font_size();
    for (const QList<MapTile*>& row : tiles) {
        for (MapTile* tile : row)
            tile->refresh_visuals(size, font_size);
    }
    // A whole-map change may be a loaded game on other terrain.
    update_build_hints();
}

void GameScreen::update_build_hints()
{
    for (const QList<MapTile*>& row : tiles) {
        for (MapTile* tile : row) {
            tile->set_dimmed(selected_build_key &&
                             !game_->can_place(*selected_build_key, tile->x(), tile->y()));
        }
    }
}

void GameScreen::change_zoom(double delta)
{
    zoom_level = std::max(0.4, std::min(2.0, zoom_level + delta));
    // Even at a limit: every press refreshes the map.
    update_zoom_visuals();
}

void GameScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Z)
        change_zoom(0.2);
    else if (event->key() == Qt::Key_X)
        change_zoom(-0.2);
    else
        QWidget::keyPressEvent(event);
}

void GameScreen::create_build_ui(QVBoxLayout* layout)
{
    build_btns.clear();
    auto* grid = new QGridLayout;
    for (FacilityKey key : FACILITY_KEYS) {
        const int i = int(build_btns.size());
        auto* btn = new PaletteButton(key);
        connect(btn, &QPushButton::clicked, this, [this, key, btn] { select_build(key, btn); });
        grid->addWidget(btn, i / 3, i % 3);
        build_btns.append(btn);
    }
    layout->addLayout(grid);
    layout->addStretch();
}

void GameScreen::select_build(FacilityKey key, QPushButton* btn)
{
    // The clicked toggle has already changed its state.
    for (QPushButton* other : build_btns) {
        if (other != btn)
            other->setChecked(false);
    }
    if (btn->isChecked())
        selected_build_key = key;
    else
        selected_build_key.reset();
    update_build_hints();
}
