#pragma once

#include <QCategoryAxis>

// A value axis of dollars on tidy ticks, each labelled in compact Japanese units
// ("5,000万", "1.5億"). The chart's own value labels only know printf formats, so the ticks
// are categories that end on the tick values, with the labels drawn on those values.
class MoneyAxis : public QCategoryAxis {
    Q_OBJECT
public:
    explicit MoneyAxis(QObject* parent = nullptr);

    // Spans `low` to `high`, widened to about five ticks on a step of 1, 2 or 5 times a
    // power of ten. Unchanged ticks are left alone: every change lays the chart out again.
    void set_span(qreal low, qreal high);

    // The tick labels, lowest first.
    QStringList tick_labels() const;
    qreal tick_step() const { return step_; }

private:
    qreal step_ = 0;
};
