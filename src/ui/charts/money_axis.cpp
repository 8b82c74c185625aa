#include "ui/charts/money_axis.h"

#include "ui/widgets/compact_amount.h"

#include <cmath>

MoneyAxis::MoneyAxis(QObject* parent) : QCategoryAxis(parent)
{
    setLabelsPosition(AxisLabelsPositionOnValue);
}

QStringList MoneyAxis::tick_labels() const
{
    return const_cast<MoneyAxis*>(this)->categoriesLabels();
}

void MoneyAxis::set_span(qreal low, qreal high)
{
    if (high <= low) {
        // A single value: span from it to zero, or a unit span when it is zero.
        low = std::min<qreal>(low, 0);
        high = std::max<qreal>(high, 0);
        if (high <= low)
            high = low + 1;
    }
    const qreal rough = (high - low) / 5;
    const qreal magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const qreal fraction = rough / magnitude;
    // Whole dollars: no step below one.
    const qreal step = std::max<qreal>(
        1, magnitude * (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10));
    const qreal nice_low = std::floor(low / step) * step;
    const qreal nice_high = std::ceil(high / step) * step;
    const int ticks = int(std::lround((nice_high - nice_low) / step)) + 1;

    if (min() != nice_low || max() != nice_high)
        setRange(nice_low, nice_high);
    if (step == step_ && startValue() == nice_low && count() == ticks)
        return;
    step_ = step;
    for (const QString& label : tick_labels())
        remove(label);
    setStartValue(nice_low);
    // The first category is empty and ends on the lowest tick, so every tick, the lowest
    // included, ends a category and carries its label.
    for (int i = 0; i < ticks; ++i) {
        const qreal value = nice_low + i * step;
        append(compact_amount(value, step), value);
    }
}
