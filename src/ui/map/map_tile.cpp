#include "ui/map/map_tile.h"

#include "model/company.h"
#include "ui/widgets/emoji_text.h"
#include "ui/map/tile_border.h"
#include "ui/map/tile_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const QColor TERRAIN_BORDER(0xdd, 0xdd, 0xdd);
const QColor ICON_PEN(0x22, 0x22, 0x22);
const int DIM_FACTOR = 140; // QColor::darker: 140 gives about 71 % of the lightness

const QColor& facility_color(FacilityKey key)
{
    static const std::array<QColor, FACILITY_COUNT> colors = [] {
        std::array<QColor, FACILITY_COUNT> c;
        for (FacilityKey k : FACILITY_KEYS)
            c[size_t(index_of(k))] = QColor(facility(k).color);
        return c;
    }();
    return colors[size_t(index_of(key))];
}

const QColor& terrain_color(TerrainType terrain)
{
    static const std::array<QColor, TERRAIN_COUNT> colors = [] {
        std::array<QColor, TERRAIN_COUNT> c;
        for (int i = 0; i < TERRAIN_COUNT; ++i)
            c[size_t(i)] = QColor(terrain_info(TerrainType(i)).color);
        return c;
    }();
    return colors[size_t(terrain)];
}

// The terrain colours are pale; a clearly darker fill still tells the terrain apart.
const QColor& dimmed_terrain_color(TerrainType terrain)
{
    static const std::array<QColor, TERRAIN_COUNT> colors = [] {
        std::array<QColor, TERRAIN_COUNT> c;
        for (int i = 0; i < TERRAIN_COUNT; ++i)
            c[size_t(i)] = terrain_color(TerrainType(i)).darker(DIM_FACTOR);
        return c;
    }();
    return colors[size_t(terrain)];
}

// A tooltip that no tooltip window will take for rich text: only its first line is
// examined, so a name on a later line is safe; anything else is escaped.
QString plain_tooltip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return u"<p style=\"white-space:pre\">"_s + text.toHtmlEscaped().replace(u'\n', u"<br>"_s) +
           u"</p>"_s;
}

} // namespace

MapTile::MapTile(const Cell& cell, QWidget* parent) : QPushButton(parent), cell_(&cell)
{
    setMouseTracking(true);
}

void MapTile::refresh_visuals(int size, int font_size)
{
    Shown now;
    now.terrain = cell_->terrain;
    now.facility_key = cell_->facility_key;
    now.owner = cell_->owner;
    now.owner_name = cell_->owner ? cell_->owner->name : QString();
    now.level = cell_->level;
    now.size = size;
    now.font_size = font_size;
    if (now == shown_) {
        // The border follows the owner's state at every paint (a new parent, a new colour).
        update();
        return;
    }

    if (size != shown_.size)
        setFixedSize(size, size);
    if (font_size != font_size_ || icon_font_.pixelSize() != font_size) {
        font_size_ = font_size;
        icon_font_ = font();
        icon_font_.setPixelSize(font_size);
    }

    QString text;
    QString tip;
    if (cell_->facility_key) {
        const FacilityRecord& record = facility(*cell_->facility_key);
        if (font_size > 8)
            text = record.icon;
        const QString owner_name = cell_->owner ? cell_->owner->name : u"なし"_s;
        tip = plain_tooltip(u"%1 (Lv%2)\n所有: %3"_s.arg(record.name).arg(cell_->level).arg(owner_name));
    } else {
        tip = terrain_info(cell_->terrain).name;
    }
    setText(text);
    if (tip != toolTip())
        setToolTip(tip);

    shown_ = now;
    update();
}

void MapTile::set_dimmed(bool dimmed)
{
    if (dimmed == dimmed_)
        return;
    dimmed_ = dimmed;
    if (!cell_->facility_key)
        update();
}

void MapTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (cell_->facility_key)
        paint_building(painter);
    else
        paint_terrain(painter);
}

// The empty look: the terrain colour inside a 1 px "#ddd" border with 2 px rounded
// corners, drawn as a style sheet with those three properties draws a push button.
void MapTile::paint_terrain(QPainter& painter) const
{
    const qreal w = width();
    const qreal h = height();
    painter.setRenderHint(QPainter::Antialiasing);

    // The fill runs along the middle of the border line.
    QPainterPath outline;
    outline.moveTo(2, 0.5);
    outline.lineTo(w - 2, 0.5);
    outline.arcTo(w - 3.5, 0.5, 3, 3, 90, -90);
    outline.lineTo(w - 0.5, h - 2);
    outline.arcTo(w - 3.5, h - 3.5, 3, 3, 0, -90);
    outline.lineTo(2, h - 0.5);
    outline.arcTo(0.5, h - 3.5, 3, 3, 270, -90);
    outline.lineTo(0.5, 2);
    outline.arcTo(0.5, 0.5, 3, 3, 180, -90);
    outline.closeSubpath();
    painter.fillPath(outline, dimmed_ ? dimmed_terrain_color(cell_->terrain)
                                      : terrain_color(cell_->terrain));

    // Straight edges as 1 px strips between the corners, then each corner as two
    // eighth-circle arcs, edge by edge: bottom, right, left, top.
    const QPen arc_pen(TERRAIN_BORDER, 1, Qt::SolidLine, Qt::SquareCap);
    auto strip = [&painter](const QRectF& r) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TERRAIN_BORDER);
        painter.drawRect(r);
    };
    auto arc = [&painter, &arc_pen](const QRectF& r, int start, int span) {
        painter.setPen(arc_pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(r, start * 16, span * 16);
    };
    const QRectF top_left(0.5, 0.5, 3, 3);
    const QRectF top_right(w - 3.5, 0.5, 3, 3);
    const QRectF bottom_left(0.5, h - 3.5, 3, 3);
    const QRectF bottom_right(w - 3.5, h - 3.5, 3, 3);

    strip(QRectF(2, h - 1, w - 4, 1));
    arc(bottom_left, -90, -45);
    arc(bottom_right, -90, 45);
    strip(QRectF(w - 1, 2, 1, h - 4));
    arc(top_right, 45, -45);
    arc(bottom_right, 315, 45);
    strip(QRectF(0, 2, 1, h - 4));
    arc(top_left, 135, 45);
    arc(bottom_left, 180, 45);
    strip(QRectF(2, 0, w - 4, 1));
    arc(top_left, 135, -45);
    arc(top_right, 45, 45);
}

void MapTile::paint_building(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const TileBorder border = tile_border(cell_->owner, hovered_);
    const TileGeometry g = tile_geometry(width(), border.width, cell_->level);

    painter.setBrush(facility_color(*cell_->facility_key));
    painter.setPen(QPen(border.color, border.width));
    painter.drawRoundedRect(g.frame, 4, 4);

    if (!g.vertical_bar.isNull() || !g.horizontal_bar.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        if (!g.vertical_bar.isNull())
            painter.drawRect(g.vertical_bar);
        if (!g.horizontal_bar.isNull())
            painter.drawRect(g.horizontal_bar);
    }

    if (!text().isEmpty()) {
        painter.setPen(ICON_PEN);
        draw_emoji_text(painter, rect(), text(), icon_font_);
    }
}

void MapTile::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    if (cell_->facility_key)
        update();
    QPushButton::enterEvent(event);
}

void MapTile::leaveEvent(QEvent* event)
{
    hovered_ = false;
    if (cell_->facility_key)
        update();
    QPushButton::leaveEvent(event);
}
