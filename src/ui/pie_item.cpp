/*
 * Draws a pie with QPainter from a list of slices and keeps each slice's name and share as
 * laid-out text between repaints. slices_ and labels_ run in parallel: set_slices gives them the
 * same length, and set_font and paint index one by the other. set_slices lays out only the texts
 * that changed, while set_font lays out all of them again. paint works out angles and positions
 * afresh from slices_ and area_, so the setters store no geometry of the slices.
 */
#include "ui/pie_item.h"

#include <QGraphicsWidget>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
QStaticText plain_text(const QString& text, const QFont& font)
{
    QStaticText out(text);
    out.setTextFormat(Qt::PlainText); // company names are shown as typed
    out.setPerformanceHint(QStaticText::AggressiveCaching);
    out.prepare(QTransform(), font);
    return out;
}

QString share_text(Money value, Money total)
{
    // One of 8 gives "12.5%"; a total of zero or less gives "0.0%" instead of dividing by it.
    const double share = total > 0 ? double(value) / double(total) * 100.0 : 0.0;
    return QString::number(share, 'f', 1) + u"%"_s;
}
}

PieItem::PieItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
}

void PieItem::set_slices(const std::vector<ChartEntry>& slices)
{
    if (slices == slices_)
        return;
    Money total = 0;
    for (const ChartEntry& slice : slices)
        total += slice.value;
    // Labels past the new end are dropped, and new ones start with empty texts, which the loop
    // below fills.
    labels_.resize(slices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        const QString share = share_text(slices[i].value, total);
        // slices_ still holds the previous slices here, and the size test comes first so that a
        // longer new list does not read past its end.
        if (i >= slices_.size() || slices_[i].label != slices[i].label
            || labels_[i].name.text().isEmpty())
            labels_[i].name = plain_text(slices[i].label, font_);
        // A share can change although its own slice did not, because the total moved, so it is
        // compared as text; a change too small for one decimal costs no new layout.
        if (labels_[i].share.text() != share)
            labels_[i].share = plain_text(share, font_);
    }
    // Stored only after the loop, which compares the new names with the old ones.
    slices_ = slices;
    update();
}

void PieItem::set_area(const QRectF& area)
{
    if (area == area_)
        return;
    // Qt needs this call before the bounding rectangle changes, and without a parent widget that
    // rectangle is area_. It also schedules the repaint, so no update() follows.
    prepareGeometryChange();
    area_ = area;
}

void PieItem::set_font(const QFont& font)
{
    font_ = font;
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i].name = plain_text(slices_[i].label, font_);
        // The share's wording does not depend on the font, so it is taken from the old text and
        // the total need not be summed again.
        labels_[i].share = plain_text(labels_[i].share.text(), font_);
    }
    update();
}

QStringList PieItem::share_texts() const
{
    QStringList out;
    for (const Label& label : labels_)
        out << label.share.text();
    return out;
}

QRectF PieItem::boundingRect() const
{
    // Names stand outside the pie and may reach anywhere in the chart.
    if (const QGraphicsWidget* chart = parentWidget())
        return chart->rect();
    return area_;
}

void PieItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Money total = 0;
    for (const ChartEntry& slice : slices_)
        total += slice.value;
    // Besides having nothing to draw, a total of zero would make the span below divide by zero.
    if (total <= 0 || area_.isEmpty())
        return;

    // A plot area of 300 by 200 gives a radius of 200 * 0.62 / 2 = 62.
    const qreal radius = std::min(area_.width(), area_.height()) * SIZE / 2;
    const QPointF centre = area_.center();
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 1));
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    qreal start = 90;
    std::vector<qreal> middles;
    for (const ChartEntry& slice : slices_) {
        // A first slice worth a quarter spans 90 degrees, from 90 to 180, with its middle at 135.
        // start adds up unrounded spans, so rounding to sixteenths does not accumulate from slice
        // to slice.
        const qreal span = 360.0 * qreal(slice.value) / qreal(total);
        painter->setBrush(QColor(slice.color));
        painter->drawPie(circle, qRound(start * 16), qRound(span * 16));
        middles.push_back(start + span / 2);
        start += span;
    }

    painter->setPen(Qt::black);
    // The texts get a loop of their own after all slices are painted; otherwise a later slice
    // could cover a share wider than its own slice.
    for (size_t i = 0; i < slices_.size(); ++i) {
        const qreal angle = qDegreesToRadians(middles[i]);
        // The sine is negated because y grows downwards on screen: a middle of 135 degrees points
        // up and to the left, about (-0.71, -0.71).
        const QPointF direction(std::cos(angle), -std::sin(angle));

        const QStaticText& name = labels_[i].name;
        const QPointF name_at = centre + direction * radius * NAME_AT;
        const QSizeF name_size = name.size();
        // Names to the right of the pie start at their point, those to the left end there.
        const qreal left = direction.x() >= 0 ? name_at.x() : name_at.x() - name_size.width();
        painter->drawStaticText(QPointF(left, name_at.y() - name_size.height() / 2), name);

        const QStaticText& share = labels_[i].share;
        const QPointF share_at = centre + direction * radius * SHARE_AT;
        const QSizeF share_size = share.size();
        painter->drawStaticText(share_at - QPointF(share_size.width(), share_size.height()) / 2,
                                share);
    }
    painter->restore();
}
