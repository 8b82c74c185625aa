#include "ui/map/map_panel.h"

#include "model/game.h"
#include "ui/map/build_palette.h"
#include "ui/map/empty_tile_tips.h"
#include "ui/map/map_tile.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

MapPanel::MapPanel(Game& game, QWidget* parent) : QScrollArea(parent), game_(game)
{
    setFrameShape(QFrame::NoFrame);
    // Z and X must reach the page.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The map and the right panel share the width 4 : 2 whatever the texts on the right.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    map_widget_ = new QWidget;
    map_layout_ = new QGridLayout(map_widget_);
    map_layout_->setSpacing(TILE_SPACING);
    // The grid keeps its own size in the middle of a larger view: spread over the view's
    // width, its columns would stand further apart than its rows.
    map_layout_->setAlignment(Qt::AlignCenter);
    setWidget(map_widget_);

    // One filter answers every empty tile's tooltip with this month's figures.
    auto* empty_tile_tips = new EmptyTileTips(game_, this);
    for (int r = 0; r < Game::ROWS; ++r) {
        QList<MapTile*> row;
        row.reserve(Game::COLS);
        for (int c = 0; c < Game::COLS; ++c) {
            // Made as a child of the map so the layout does not reparent 1,600 widgets.
            auto* tile = new MapTile(game_.cell(r, c), map_widget_);
            connect(tile, &MapTile::clicked, this, [this, tile] { emit tile_clicked(tile); });
            tile->installEventFilter(empty_tile_tips);
            map_layout_->addWidget(tile, r, c);
            row.append(tile);
        }
        tiles_.append(row);
    }

    palette_ = new BuildPalette(this);
    palette_->hide(); // until the page puts it on its tab
    connect(palette_, &BuildPalette::selection_changed, this, &MapPanel::update_build_hints);
}

std::optional<FacilityKey> MapPanel::selected_facility() const
{
    return palette_->selected();
}

int MapPanel::tile_size() const
{
    return int(BASE_TILE_SIZE * zoom_level_);
}

int MapPanel::tile_font_size() const
{
    return int(BASE_FONT_SIZE * zoom_level_);
}

void MapPanel::refresh_tile(MapTile* tile)
{
    tile->refresh_visuals(tile_size(), tile_font_size());
}

void MapPanel::refresh_tile(int x, int y)
{
    if (x >= 0 && x < tiles_.size() && y >= 0 && y < tiles_[x].size())
        refresh_tile(tiles_[x][y]);
}

// Every tile at the current zoom, in one synchronous pass: the map repaints once afterwards.
// Switching the map's updates off around it would only add a queued update per tile.
void MapPanel::update_zoom_visuals()
{
    const int size = tile_size();
    const int font_size = tile_font_size();
    for (const QList<MapTile*>& row : tiles_) {
        for (MapTile* tile : row)
            tile->refresh_visuals(size, font_size);
    }
    // A whole-map change may be a loaded game on other terrain.
    update_build_hints();
}

void MapPanel::update_build_hints()
{
    const std::optional<FacilityKey> key = selected_facility();
    for (const QList<MapTile*>& row : tiles_) {
        for (MapTile* tile : row)
            tile->set_dimmed(key && !game_.can_place(*key, tile->x(), tile->y()));
    }
}

QPointF MapPanel::map_point_at(QPoint pos) const
{
    const QPoint origin = tiles_[0][0]->pos();
    const double pitch = tile_size() + TILE_SPACING;
    const QPoint content(pos.x() + horizontalScrollBar()->value(),
                         pos.y() + verticalScrollBar()->value());
    return QPointF((content.x() - origin.x()) / pitch, (content.y() - origin.y()) / pitch);
}

void MapPanel::change_zoom(double delta, QPoint anchor)
{
    const QPointF under_anchor = map_point_at(anchor);
    zoom_level_ = std::max(MIN_ZOOM, std::min(MAX_ZOOM, zoom_level_ + delta));
    update_zoom_visuals();
    settle();

    const QPoint origin = tiles_[0][0]->pos();
    const double pitch = tile_size() + TILE_SPACING;
    horizontalScrollBar()->setValue(
        int(std::lround(origin.x() + under_anchor.x() * pitch - anchor.x())));
    verticalScrollBar()->setValue(
        int(std::lround(origin.y() + under_anchor.y() * pitch - anchor.y())));
}

void MapPanel::change_zoom(double delta)
{
    change_zoom(delta, viewport()->rect().center());
}

void MapPanel::settle()
{
    map_layout_->activate();
    // Sizes the map widget to the new grid now and updates the scroll ranges from it,
    // rather than at the next pass of the event loop.
    setWidgetResizable(true);
    map_layout_->activate();
}

void MapPanel::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        change_zoom(steps * ZOOM_STEP, event->position().toPoint());
    event->accept();
}
