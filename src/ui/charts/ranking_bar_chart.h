#pragma once

#include "stats/chart_entry.h"
#include "ui/charts/chart_canvas.h"
#include "ui/charts/money_axis.h"

#include <QHash>
#include <QString>
#include <vector>

class QCategoryAxis;
class QHorizontalStackedBarSeries;
class RankingNames;

// Horizontal bars, rank 1 at the top, each bar in its own colour, named on the left.
class RankingBarChart : public ChartCanvas {
    Q_OBJECT
public:
    explicit RankingBarChart(QWidget* parent = nullptr);

    void show_ranking(const QString& title, const QString& value_label,
                      const std::vector<ChartEntry>& bars);

    QHorizontalStackedBarSeries* series() const { return series_; }
    // A row for each bar, unlabelled: names() writes the names and the rows' ticks.
    QCategoryAxis* name_axis() const { return axis_; }
    const RankingNames& names() const { return *names_; }
    MoneyAxis* value_axis() const { return values_; }

    // The widest a name may grow before it is cut short with an ellipsis.
    static constexpr int NAME_WIDTH = 180;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The names from the full ones, cut to fit the chart's width.
    void set_names();
    // Gives the axis a row for each name and the width of the widest, so the chart keeps
    // room for them; it changes only when the count or the widest name does.
    void keep_room_for_names();
    // The last tick's label stands centred on the plot's right edge, and the chart keeps
    // no room for its right half by itself.
    void keep_room_for_last_tick();
    // Title, ticks and axis title, and a line with a little air for every name.
    int height_for_names(qsizetype count) const;

    QHorizontalStackedBarSeries* series_ = nullptr;
    QCategoryAxis* axis_ = nullptr;
    RankingNames* names_ = nullptr;
    MoneyAxis* values_ = nullptr;
    QStringList full_names_; // rank 1 first, for the tooltip of a bar whose name is cut
    QHash<QString, QString> elided_; // full names to their cut, at elided_room_
    int elided_room_ = -1;
};
