#pragma once

#include <QBrush>
#include <QFont>
#include <QGraphicsItem>
#include <QPen>
#include <QStaticText>
#include <vector>

// The names of a ranking chart's bars, written left of the plot, right-aligned and centred on
// their rows as a category axis writes its labels, with a tick between rows. The axis lays
// every label out anew when one changes, as the order does nearly every month; these are laid
// out once per name and only move when the order changes.
class RankingNames : public QGraphicsItem {
public:
    explicit RankingNames(QGraphicsItem* parent = nullptr);

    // Plain texts, rank 1 first, already cut to fit.
    void set_names(const QStringList& names);
    // The plot area whose rows the names stand beside.
    void set_area(const QRectF& area);
    void set_font(const QFont& font);
    void set_brush(const QBrush& brush);
    // The pen of the ticks below each row, as the axis draws its own at the top.
    void set_tick_pen(const QPen& pen);

    const QFont& font() const { return font_; }
    qsizetype count() const { return qsizetype(names_.size()); }
    // Every name, rank 1 first, whether or not there is room to write it.
    QStringList texts() const;
    // The name whose box is the widest, or nothing when there are none.
    QString widest() const;

    // A name as it is written: its text and its box, in the item's coordinates.
    struct Drawn {
        QString text;
        QRectF box;
    };
    // What paint() writes, from the top; a name that would overlap the one below it is left
    // out, as the axis leaves out such a label.
    std::vector<Drawn> drawn() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    struct Name {
        QStaticText text;
        qreal width = 0; // the box's width, as the axis measures a label
    };
    // The top-left corners of the boxes, rank 1 first, with NaN for a name left out.
    std::vector<QPointF> corners() const;
    Name laid_out(const QString& text) const;
    // Where the names stand: left of the plot, a box's height beyond it on either side.
    QRectF column() const;

    std::vector<Name> names_;
    QRectF area_;
    QFont font_;
    QBrush brush_;
    QPen tick_pen_;
    qreal height_ = 0; // every box's height
};
