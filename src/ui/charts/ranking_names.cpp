#include "ui/charts/ranking_names.h"

#include "ui/charts/chart_overlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The chart's labels are text documents with half a pixel of margin: their boxes come out
// two pixels wider than the text, and the text is drawn a pixel in from their corner.
constexpr qreal MARGIN = 0.5;
constexpr qreal EXTRA_WIDTH = 2;
const QPointF TEXT_OFFSET(1, 1);
// The room the axis keeps between a label and the plot.
constexpr qreal PADDING = 4;
}

RankingNames::RankingNames(QGraphicsItem* parent) : QGraphicsItem(parent)
{
}

RankingNames::Name RankingNames::laid_out(const QString& text) const
{
    Name name;
    name.text = laid_out_text(text, font_);
    name.width = QFontMetricsF(font_).horizontalAdvance(text) + EXTRA_WIDTH;
    return name;
}

void RankingNames::set_names(const QStringList& names)
{
    if (texts() == names)
        return;
    // A name keeps its layout when it only moves to another row.
    std::vector<Name> next;
    next.reserve(size_t(names.size()));
    for (const QString& text : names) {
        auto same = std::find_if(names_.begin(), names_.end(),
                                 [&](const Name& name) { return name.text.text() == text; });
        if (same != names_.end()) {
            next.push_back(std::move(*same));
            names_.erase(same);
        } else {
            next.push_back(laid_out(text));
        }
    }
    names_ = std::move(next);
    // Only the column of names is drawn anew, not the chart around it.
    update(column());
}

QRectF RankingNames::column() const
{
    return QRectF(0, area_.top() - height_, std::ceil(area_.left()), area_.height() + 2 * height_);
}

QStringList RankingNames::texts() const
{
    QStringList out;
    for (const Name& name : names_)
        out << name.text.text();
    return out;
}

QString RankingNames::widest() const
{
    const auto widest = std::max_element(names_.begin(), names_.end(),
                                         [](const Name& a, const Name& b) { return a.width < b.width; });
    return widest == names_.end() ? QString() : widest->text.text();
}

void RankingNames::set_area(const QRectF& area)
{
    if (area == area_)
        return;
    prepareGeometryChange();
    area_ = area;
}

void RankingNames::set_font(const QFont& font)
{
    font_ = font;
    // A label's height as the chart measures it, a line of its document with the margins.
    QTextDocument document;
    document.setDocumentMargin(MARGIN);
    document.setDefaultFont(font_);
    document.setPlainText(u"0"_s);
    height_ = document.size().height();
    for (Name& name : names_)
        name = laid_out(name.text.text());
    update();
}

void RankingNames::set_brush(const QBrush& brush)
{
    brush_ = brush;
    update();
}

void RankingNames::set_tick_pen(const QPen& pen)
{
    tick_pen_ = pen;
    update();
}

std::vector<QPointF> RankingNames::corners() const
{
    const qsizetype n = qsizetype(names_.size());
    std::vector<QPointF> out(names_.size(), QPointF(qQNaN(), qQNaN()));
    if (n == 0 || area_.isEmpty())
        return out;
    // Positions as the axis rounds them: right-aligned on the whole pixel left of the plot.
    const qreal right = std::floor(area_.left()) - PADDING;
    const qreal row = area_.height() / qreal(n);
    // From the bottom row up; a name that would reach into the one below is left out.
    qreal below = area_.bottom();
    for (qsizetype rank = n - 1; rank >= 0; --rank) {
        const qreal centre = area_.top() + (qreal(rank) + 0.5) * row;
        const QPointF corner =
            QPointF(right - names_[size_t(rank)].width, centre - height_ / 2).toPoint();
        if (corner.y() + height_ > below || corner.y() < area_.top() - 1)
            continue;
        out[size_t(rank)] = corner;
        below = corner.y();
    }
    return out;
}

std::vector<RankingNames::Drawn> RankingNames::drawn() const
{
    const std::vector<QPointF> at = corners();
    std::vector<Drawn> out;
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!qIsNaN(at[i].x()))
            out.push_back({names_[i].text.text(), QRectF(at[i], QSizeF(names_[i].width, height_))});
    }
    return out;
}

QRectF RankingNames::boundingRect() const
{
    return chart_overlay_bounds(*this, area_);
}

void RankingNames::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const std::vector<QPointF> at = corners();
    painter->save();
    if (!names_.empty() && !area_.isEmpty()) {
        // Ticks as long as the room the axis keeps, on the row boundaries from the bottom up.
        painter->setPen(tick_pen_);
        const qreal row = area_.height() / qreal(names_.size());
        for (size_t k = 0; k < names_.size(); ++k) {
            const qreal y = area_.bottom() - qreal(k) * row;
            painter->drawLine(QLineF(area_.left() - PADDING, y, area_.left(), y));
        }
    }
    // A static text is drawn in the painter's font; in its own, it keeps its layout.
    painter->setFont(font_);
    painter->setPen(QPen(brush_, 0));
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!qIsNaN(at[i].x()))
            painter->drawStaticText(at[i] + TEXT_OFFSET, names_[i].text);
    }
    painter->restore();
}
