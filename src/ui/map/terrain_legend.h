#pragma once

#include <QWidget>

// Four swatches in the empty-tile colours, each with its terrain's name, so a player can
// tell the pale ground colours of the map apart.
class TerrainLegend : public QWidget {
    Q_OBJECT
public:
    explicit TerrainLegend(QWidget* parent = nullptr);
};
