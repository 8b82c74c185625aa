#pragma once

#include "model/cell.h"

#include <QFont>
#include <QPushButton>
#include <QString>

class QEnterEvent;

// The widget of one map cell. It reads the game's Cell record and draws it: the plain
// look of its terrain when empty, otherwise the facility's colour with an ownership
// border, level bars and the facility's icon.
class MapTile : public QPushButton {
    Q_OBJECT
public:
    explicit MapTile(const Cell& cell, QWidget* parent = nullptr);

    // On a tile, x is the map row and y the column (these hide the widget position).
    int x() const { return cell_->x; }
    int y() const { return cell_->y; }

    const Cell& cell() const { return *cell_; }
    TerrainType terrain() const { return cell_->terrain; }
    std::optional<FacilityKey> facility_key() const { return cell_->facility_key; }
    Company* owner() const { return cell_->owner; }
    int level() const { return cell_->level; }

    int font_size() const { return font_size_; }
    bool is_hovered() const { return hovered_; }
    bool is_dimmed() const { return dimmed_; }

    // Darkens the empty look where the palette's facility cannot stand. Repaints only when
    // the look changes: a built tile looks the same either way.
    void set_dimmed(bool dimmed);

    // Fixes the size, stores the icon size and recomposes text and tooltip from the cell:
    // an empty tile names its terrain, a built one its facility, level and owner.
    // A change of the cell shows only once the tile is refreshed.
    void refresh_visuals(int size, int font_size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paint_terrain(QPainter& painter) const;
    void paint_building(QPainter& painter) const;

    // What the last refresh showed; a refresh that would show the same again does nothing.
    struct Shown {
        TerrainType terrain = TerrainType::PLAIN;
        std::optional<FacilityKey> facility_key;
        const Company* owner = nullptr;
        QString owner_name;
        int level = 0;
        int size = -1;
        int font_size = -1;

        bool operator==(const Shown&) const = default;
    };

    const Cell* cell_;
    int font_size_ = 24;
    bool hovered_ = false;
    bool dimmed_ = false;
    Shown shown_;
    QFont icon_font_;
};
