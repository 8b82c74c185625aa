#include "ui/charts/profit_stack_chart.h"

#include "stats/company_history.h"
#include "ui/charts/chart_font.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QtMath>
#include <algorithm>

using namespace Qt::StringLiterals;

ProfitStackChart::ProfitStackChart(QWidget* parent) : ChartCanvas(QSize(500, 400), parent)
{
    QChart* c = chart();
    QLegend* legend = c->legend();
    // A column of small entries beside the plot, its top level with the plot's top: the
    // chart would centre an attached legend, so this one is placed by hand.
    legend->setAlignment(Qt::AlignRight);
    legend->setFont(chart_font(8));
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    connect(c, &QChart::plotAreaChanged, this, [this] { place_legend(); });

    // The series stacks positive values upwards and negative ones downwards, each in set
    // order, so one set per kind with its signed profit gives both stacks.
    base_right_margin_ = c->margins().right();

    series_ = new QStackedBarSeries;
    series_->setBarWidth(0.8);
    c->addSeries(series_);

    zero_ = new QLineSeries;
    zero_->setPen(QPen(Qt::black, 0.8));
    c->addSeries(zero_);

    years_ = new QBarCategoryAxis;
    style_axis(years_, CompanyHistory::year_axis_label());
    years_->setTruncateLabels(false);
    set_dotted_grid(years_, false);
    c->addAxis(years_, Qt::AlignBottom);

    money_ = new MoneyAxis;
    style_axis(money_, CompanyHistory::stack_axis_label());
    set_dotted_grid(money_, true);
    c->addAxis(money_, Qt::AlignLeft);

    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{series_, zero_}) {
        series->attachAxis(years_);
        series->attachAxis(money_);
    }
}

void ProfitStackChart::show_history(const CompanyHistory& history)
{
    hide_notice();
    set_title(CompanyHistory::stack_title());

    const std::vector<ProfitStack>& stacks = history.stacks();
    std::vector<FacilityKey> kinds;
    for (const ProfitStack& stack : stacks)
        kinds.push_back(stack.kind);
    if (kinds != kinds_) {
        series_->clear(); // deletes the sets
        for (const ProfitStack& stack : stacks) {
            auto* set = new QBarSet(stack.name);
            series_->append(set);
            QColor color(stack.color);
            color.setAlphaF(0.9);
            set->setColor(color);
            set->setPen(Qt::NoPen);
        }
        kinds_ = kinds;
    }
    const QList<QBarSet*> sets = series_->barSets();
    {
        BarValues batch;
        for (size_t k = 0; k < stacks.size(); ++k) {
            QList<qreal> values;
            for (Money profit : stacks[k].profit)
                values.append(qreal(profit));
            batch.assign(sets[qsizetype(k)], values);
        }
    }
    chart()->legend()->setVisible(!stacks.empty());
    place_legend();
    // Showing the series again shows their legend entries again: the zero line has none.
    for (QLegendMarker* marker : chart()->legend()->markers(zero_))
        marker->setVisible(false);

    QStringList years;
    for (int year : history.years())
        years << QString::number(year);
    if (years_->categories() != years)
        years_->setCategories(years);

    // The zero line spans the whole width: categories sit at 0, 1, ... with half a slot
    // either side.
    const qreal right = qreal(years.size()) - 0.5;
    const QList<QPointF> zero = {QPointF(-0.5, 0), QPointF(right, 0)};
    if (zero_->points() != zero)
        zero_->replace(zero);

    qreal low = 0;
    qreal high = 0;
    for (Money total : history.gain_total())
        high = std::max(high, qreal(total));
    for (Money total : history.loss_total())
        low = std::min(low, qreal(total));
    const qreal pad = (high - low) * 0.05;
    if (low == 0 && high == 0)
        money_->set_span(-1, 1); // nothing booked: the zero line across the middle
    else
        money_->set_span(low < 0 ? low - pad : 0, high > 0 ? high + pad : 0);
}

void ProfitStackChart::show_empty(const QString& text)
{
    show_notice(text);
    place_legend();
}

QSizeF ProfitStackChart::legend_size() const
{
    // One entry a line: a colour square, a gap and the name, with the legend's padding.
    const QFontMetricsF metrics(chart()->legend()->font());
    qreal widest = 0;
    int entries = 0;
    for (const QBarSet* set : series_->barSets()) {
        widest = std::max(widest, metrics.horizontalAdvance(set->label()));
        ++entries;
    }
    // Generous: a legend too short for its entries wraps them into a second column.
    const qreal line = metrics.height() + 12;
    return {widest + metrics.height() + 30, entries * line + 30};
}

void ProfitStackChart::place_legend()
{
    constexpr int GAP = 8;
    QChart* c = chart();
    QLegend* legend = c->legend();
    const QSizeF size = legend->isVisible() ? legend_size() : QSizeF();
    QMargins margins = c->margins();
    const int right = legend->isVisible() ? base_right_margin_ + GAP + qCeil(size.width())
                                          : base_right_margin_;
    if (margins.right() != right) {
        margins.setRight(right);
        c->setMargins(margins); // lays the chart out again and comes back here
        return;
    }
    if (legend->isVisible())
        legend->setGeometry(QRectF(c->plotArea().topRight() + QPointF(GAP, 0), size));
}
