#pragma once

#include "model/catalogue.h"

#include <QList>
#include <QScrollArea>
#include <optional>

class BuildPalette;
class Game;
class MapTile;
class QGridLayout;

// The map region: the 40 x 40 tiles in a scroll area, their zoom and the build palette
// that chooses what a click builds. It only shows the game and reports clicks; the page
// decides what a click does.
class MapPanel : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double MIN_ZOOM = 0.4;
    static constexpr double MAX_ZOOM = 2.0;
    static constexpr double ZOOM_STEP = 0.2;
    static constexpr int BASE_TILE_SIZE = 50;
    static constexpr int BASE_FONT_SIZE = 24;
    static constexpr int TILE_SPACING = 1;

    explicit MapPanel(Game& game, QWidget* parent = nullptr);

    // The build tab's content; the page puts it on its tab.
    BuildPalette* palette() const { return palette_; }
    std::optional<FacilityKey> selected_facility() const;

    double zoom_level() const { return zoom_level_; }
    // Tile edge and icon size at the current zoom.
    int tile_size() const;
    int tile_font_size() const;
    const QList<QList<MapTile*>>& tiles() const { return tiles_; } // tiles[row][column]
    QWidget* map_widget() const { return map_widget_; }
    QGridLayout* map_layout() const { return map_layout_; }

    // Refreshes one tile at the current zoom, after its cell changed.
    void refresh_tile(MapTile* tile);
    void refresh_tile(int x, int y);
    // Every tile at the current zoom, then the build hints.
    void update_zoom_visuals();
    // Dims the empty tiles whose ground does not take the palette's facility.
    void update_build_hints();

    // Moves the zoom by `delta` within its limits and refreshes every tile, even at a limit.
    // The map point under `anchor` (in the view's coordinates) stays where it was.
    void change_zoom(double delta, QPoint anchor);
    // The same about the centre of the view, as the keys zoom.
    void change_zoom(double delta);

    // Where the point of the view at `pos` lies on the map, in tiles from the map's
    // top-left corner.
    QPointF map_point_at(QPoint pos) const;

signals:
    void tile_clicked(MapTile* tile);

protected:
    // Ctrl with the wheel zooms about the pointer; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Lays the map out at once, so positions and scroll ranges are those of the new zoom.
    void settle();

    Game& game_;
    BuildPalette* palette_ = nullptr;
    double zoom_level_ = 1.0;
    QList<QList<MapTile*>> tiles_;
    QWidget* map_widget_ = nullptr;
    QGridLayout* map_layout_ = nullptr;
};
