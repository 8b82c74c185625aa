#pragma once

#include "stats/chart_entry.h"
#include "ui/charts/text_stamp.h"

#include <QGraphicsItem>
#include <map>
#include <vector>

// A pie drawn straight onto a chart: slices from the top, counter-clockwise, each named
// beside it with its share written inside ("12.5%"). The chart library's own pie lays
// out every label again for every slice that changes, far too slow for a monthly refresh
// with dozens of holdings; this one keeps its texts laid out, and drawn as pictures, and
// only repaints.
class PieItem : public QGraphicsItem {
public:
    static constexpr qreal SIZE = 0.62;  // diameter as a share of the smaller plot side
    static constexpr qreal SHARE_AT = 0.6;
    // Names stand in two columns beside the pie, joined to their slices by leader lines.
    static constexpr qreal NAME_GAP = 24;
    static constexpr int NAME_WIDTH = 160; // at most; longer names end in an ellipsis

    explicit PieItem(QGraphicsItem* parent = nullptr);

    void set_slices(const std::vector<ChartEntry>& slices);
    // The part of the chart the pie is centred in.
    void set_area(const QRectF& area);
    void set_font(const QFont& font);

    const std::vector<ChartEntry>& slices() const { return slices_; }
    QStringList share_texts() const;

    // Where each slice's texts stand, in the item's coordinates.
    struct Placement {
        QPointF edge;     // where the leader line leaves the slice
        QPointF elbow;    // where it turns towards the name
        QRectF name;      // the name, with the share after it for a thin slice
        QRectF share;     // the share inside the slice, or empty
    };
    QRectF circle() const;
    std::vector<Placement> placements() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    struct Label {
        TextStamp name;
        const TextStamp* share = nullptr; // one of shares_
        // The name with its share after it, as a thin slice shows them.
        QSizeF outside_size(qreal space) const;
    };
    static constexpr size_t MAX_SHARE_STAMPS = 256;
    const TextStamp& share_stamp(const QString& text);
    void forget_shares();
    // The slices' spans in degrees, in order.
    std::vector<qreal> spans() const;
    void prepare_label(size_t i, bool name_changed);
    // The widest a name may be at the present size before it is cut short.
    int name_room() const;

    std::vector<ChartEntry> slices_;
    std::vector<Label> labels_;
    std::map<QString, TextStamp> shares_;
    QRectF area_;
    QFont font_;
    qreal space_; // a space's width in font_
};
