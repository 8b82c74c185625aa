/*
 * Lays out a swatch and a name for each terrain in one row, in the order of the TerrainType
 * values, with colours and names taken from the catalogue.
 */
#include "ui/map/terrain_legend.h"

#include "model/catalogue.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TerrainLegend::TerrainLegend(QWidget* parent) : QWidget(parent)
{
    // The layout is installed on this widget and the labels are its children, so Qt deletes them
    // all with the legend.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int t = 0; t < TERRAIN_COUNT; ++t) {
        const TerrainInfo& info = terrain_info(TerrainType(t));
        auto* swatch = new QLabel(this);
        swatch->setFixedSize(14, 14);
        // A darker border than the map's own, so the palest colour still shows as a square.
        swatch->setStyleSheet(
            u"background-color: %1; border: 1px solid #999; border-radius: 2px;"_s.arg(info.color));
        row->addWidget(swatch);
        auto* name = new QLabel(info.name, this);
        name->setStyleSheet(u"color: #333; font-size: 12px;"_s);
        row->addWidget(name);
        // The wider gap only separates pairs, so none trails after the last name.
        if (t + 1 < TERRAIN_COUNT)
            row->addSpacing(6);
    }
}
