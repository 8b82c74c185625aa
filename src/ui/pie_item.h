#pragma once

#include "rules/chart_entry.h"

#include <QGraphicsItem>
#include <QStaticText>
#include <vector>

// A pie drawn straight onto a chart: slices from the top, counter-clockwise, each named
// beside it with its share written inside ("12.5%"). The chart library's own pie lays
// out every label again for every slice that changes, far too slow for a monthly refresh
// with dozens of holdings; this one keeps its texts laid out and only repaints.
class PieItem : public QGraphicsItem {
public:
    static constexpr qreal SIZE = 0.62;  // diameter as a share of the smaller plot side
    static constexpr qreal NAME_AT = 1.1; // name distance, in radii
    static constexpr qreal SHARE_AT = 0.6;

    explicit PieItem(QGraphicsItem* parent = nullptr);

    void set_slices(const std::vector<ChartEntry>& slices);
    // The part of the chart the pie is centred in.
    void set_area(const QRectF& area);
    void set_font(const QFont& font);

    const std::vector<ChartEntry>& slices() const { return slices_; }
    QStringList share_texts() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    struct Label {
        QStaticText name;
        QStaticText share;
    };

    std::vector<ChartEntry> slices_;
    std::vector<Label> labels_;
    QRectF area_;
    QFont font_;
};
