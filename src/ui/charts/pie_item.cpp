#include "ui/charts/pie_item.h"

#include "ui/charts/chart_overlay.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString share_text(Money value, Money total)
{
    const double share = total > 0 ? double(value) / double(total) * 100.0 : 0.0;
    return QString::number(share, 'f', 1) + u"%"_s;
}

Money total_of(const std::vector<ChartEntry>& slices)
{
    Money total = 0;
    for (const ChartEntry& slice : slices)
        total += slice.value;
    return total;
}

// Spreads labels wanted at `wanted` (tops, in order down the page) so that none is
// closer than `pitch` to the next and all stay within [top, bottom - pitch].
std::vector<qreal> spread(std::vector<qreal> wanted, qreal pitch, qreal top, qreal bottom)
{
    for (size_t i = 1; i < wanted.size(); ++i)
        wanted[i] = std::max(wanted[i], wanted[i - 1] + pitch);
    if (!wanted.empty() && wanted.back() > bottom - pitch) {
        wanted.back() = bottom - pitch;
        for (size_t i = wanted.size() - 1; i-- > 0;)
            wanted[i] = std::min(wanted[i], wanted[i + 1] - pitch);
    }
    if (!wanted.empty() && wanted.front() < top) {
        // More names than fit: keep the order and the top edge, let them touch.
        const qreal step = wanted.size() > 1
                               ? std::min(pitch, (bottom - top - pitch) / qreal(wanted.size() - 1))
                               : pitch;
        for (size_t i = 0; i < wanted.size(); ++i)
            wanted[i] = top + step * qreal(i);
    }
    return wanted;
}
}

PieItem::PieItem(QGraphicsItem* parent)
    : QGraphicsItem(parent), space_(QFontMetricsF(font_).horizontalAdvance(u' '))
{
}

void PieItem::prepare_label(size_t i, bool name_changed)
{
    // Texts are laid out again only when they change: a monthly refresh mostly moves shares.
    Label& label = labels_[i];
    if (name_changed || label.name.text().isEmpty())
        label.name = TextStamp(
            QFontMetrics(font_).elidedText(slices_[i].label, Qt::ElideRight, name_room()), font_);
    const QString share = share_text(slices_[i].value, total_of(slices_));
    if (!label.share || label.share->text() != share)
        label.share = &share_stamp(share);
}

const TextStamp& PieItem::share_stamp(const QString& text)
{
    // Shares recur from slice to slice and month to month: each is drawn once.
    return shares_.try_emplace(text, text, font_).first->second;
}

void PieItem::forget_shares()
{
    shares_.clear();
    for (Label& label : labels_)
        label.share = nullptr;
}

QSizeF PieItem::Label::outside_size(qreal space) const
{
    const QSizeF text = name.size();
    const QSizeF number = share->size();
    return {text.width() + space + number.width(), std::max(text.height(), number.height())};
}

void PieItem::set_slices(const std::vector<ChartEntry>& slices)
{
    if (slices == slices_)
        return;
    const std::vector<ChartEntry> before = std::move(slices_);
    slices_ = slices;
    labels_.resize(slices_.size());
    // Past the limit the kept shares are dropped, and every label takes its own afresh.
    if (shares_.size() > MAX_SHARE_STAMPS)
        forget_shares();
    for (size_t i = 0; i < slices_.size(); ++i)
        prepare_label(i, i >= before.size() || before[i].label != slices_[i].label);
    update();
}

void PieItem::set_area(const QRectF& area)
{
    if (area == area_)
        return;
    prepareGeometryChange();
    const int room = name_room();
    area_ = area;
    if (name_room() != room) {
        for (size_t i = 0; i < labels_.size(); ++i)
            prepare_label(i, true);
    }
}

int PieItem::name_room() const
{
    // A quarter of the width on each side for the names, the middle half for the pie.
    return std::clamp(int(area_.width() / 4) - int(NAME_GAP), 60, NAME_WIDTH);
}

void PieItem::set_font(const QFont& font)
{
    font_ = font;
    space_ = QFontMetricsF(font_).horizontalAdvance(u' ');
    forget_shares();
    for (size_t i = 0; i < labels_.size(); ++i)
        prepare_label(i, true);
    update();
}

QStringList PieItem::share_texts() const
{
    QStringList out;
    for (const Label& label : labels_)
        out << label.share->text();
    return out;
}

std::vector<qreal> PieItem::spans() const
{
    const Money total = total_of(slices_);
    std::vector<qreal> out;
    for (const ChartEntry& slice : slices_)
        out.push_back(total > 0 ? 360.0 * qreal(slice.value) / qreal(total) : 0.0);
    return out;
}

QRectF PieItem::circle() const
{
    // Room on both sides for the widest name column.
    qreal widest = 0;
    for (const Label& label : labels_)
        widest = std::max(widest, label.outside_size(space_).width());
    const qreal by_height = area_.height() * SIZE / 2;
    const qreal by_width = (area_.width() - 2 * (widest + NAME_GAP * 1.5)) / 2;
    const qreal radius = std::max<qreal>(20, std::min(by_height, by_width));
    const QPointF centre = area_.center();
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

std::vector<PieItem::Placement> PieItem::placements() const
{
    std::vector<Placement> out(slices_.size());
    if (slices_.empty() || area_.isEmpty())
        return out;
    const QRectF round = circle();
    const QPointF centre = round.center();
    const qreal radius = round.width() / 2;
    const qreal pitch = QFontMetrics(font_).height() + 2;
    const std::vector<qreal> span = spans();

    // Each side's names in order down the page, then spread so none touches the next.
    std::vector<size_t> sides[2];
    std::vector<QPointF> direction(slices_.size());
    qreal start = 90;
    for (size_t i = 0; i < slices_.size(); ++i) {
        const qreal middle = qDegreesToRadians(start + span[i] / 2);
        start += span[i];
        direction[i] = QPointF(std::cos(middle), -std::sin(middle));
        sides[direction[i].x() >= 0 ? 0 : 1].push_back(i);
    }
    const qreal top = std::min(area_.top(), round.top() - pitch);
    const qreal bottom = std::max(area_.bottom(), round.bottom() + pitch);
    for (int side = 0; side < 2; ++side) {
        std::vector<size_t>& order = sides[side];
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return direction[a].y() < direction[b].y(); });
        std::vector<qreal> wanted;
        for (size_t i : order)
            wanted.push_back(centre.y() + direction[i].y() * radius * 1.15 - pitch / 2);
        const std::vector<qreal> tops = spread(wanted, pitch, top, bottom);
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = order[k];
            Placement& p = out[i];
            // The share goes inside when the slice is wide enough there to hold it.
            const qreal chord = 2 * SHARE_AT * radius * std::sin(qDegreesToRadians(span[i]) / 2);
            const bool inside = span[i] < 180 ? chord >= labels_[i].share->size().width() + 6
                                              : true;
            const QSizeF size = inside ? labels_[i].name.size() : labels_[i].outside_size(space_);
            p.edge = centre + direction[i] * radius;
            const qreal y = tops[k] + pitch / 2;
            const qreal column = side == 0 ? centre.x() + radius + NAME_GAP
                                           : centre.x() - radius - NAME_GAP;
            p.elbow = QPointF(column + (side == 0 ? -NAME_GAP / 2 : NAME_GAP / 2), y);
            p.name = QRectF(side == 0 ? column : column - size.width(), y - size.height() / 2,
                            size.width(), size.height());
            if (inside) {
                const QSizeF share = labels_[i].share->size();
                const QPointF at = centre + direction[i] * radius * SHARE_AT;
                p.share = QRectF(at - QPointF(share.width(), share.height()) / 2, share);
            }
        }
    }
    return out;
}

QRectF PieItem::boundingRect() const
{
    // Names stand outside the pie and may reach anywhere in the chart.
    return chart_overlay_bounds(*this, area_);
}

void PieItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (total_of(slices_) <= 0 || area_.isEmpty())
        return;
    const QRectF round = circle();
    const std::vector<qreal> span = spans();
    const std::vector<Placement> places = placements();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Neighbours of one colour are filled as one piece, as every fill costs a pass along its
    // whole outline and a pie of holdings is mostly of one company's colour. The white edges
    // every slice has, radii and rim, follow over all the fills.
    painter->setPen(Qt::NoPen);
    const QPointF centre = round.center();
    const qreal radius = round.width() / 2;
    QList<QLineF> edges;
    edges.reserve(qsizetype(slices_.size()));
    qreal start = 90; // counter-clockwise from three o'clock, in degrees, as Qt draws arcs
    for (size_t i = 0; i < slices_.size();) {
        qreal run = 0;
        size_t next = i;
        for (; next < slices_.size() && slices_[next].color == slices_[i].color; ++next) {
            const qreal angle = qDegreesToRadians(start + run);
            edges.append(QLineF(centre, centre + radius * QPointF(std::cos(angle), -std::sin(angle))));
            run += span[next];
        }
        QPainterPath piece(centre);
        piece.arcTo(round, start, run);
        piece.closeSubpath();
        painter->setBrush(QColor(slices_[i].color));
        painter->drawPath(piece);
        start += run;
        i = next;
    }
    painter->setBrush(Qt::NoBrush);
    // Each edge is outlined by both its slices, so a little wider than the rim's single line.
    painter->setPen(QPen(Qt::white, 1.25));
    painter->drawLines(edges);
    painter->setPen(QPen(Qt::white, 1));
    painter->drawEllipse(round);

    // The leader lines end short of the names, so they may all go first.
    painter->setPen(QPen(QColor(0x75, 0x75, 0x75), 1));
    for (const Placement& p : places) {
        const bool left = p.name.right() < centre.x();
        const QPointF leader[] = {p.edge, p.elbow,
                                  QPointF(left ? p.name.right() + 2 : p.name.left() - 2, p.elbow.y())};
        painter->drawPolyline(leader, 3);
    }
    // Each text is drawn in the font it was laid out in, whatever the painter's.
    for (size_t i = 0; i < slices_.size(); ++i) {
        const Placement& p = places[i];
        const Label& label = labels_[i];
        label.name.draw(*painter, p.name.topLeft(), Qt::black);
        // A thin slice's share follows its name, a space apart.
        const QPointF share = p.share.isEmpty()
                                  ? p.name.topLeft() + QPointF(label.name.size().width() + space_, 0)
                                  : p.share.topLeft();
        label.share->draw(*painter, share, Qt::black);
    }
    painter->restore();
}
