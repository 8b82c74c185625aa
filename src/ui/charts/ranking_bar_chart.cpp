#include "ui/charts/ranking_bar_chart.h"

#include "ui/charts/chart_font.h"
#include "ui/charts/ranking_names.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QCursor>
#include <QToolTip>
#include <algorithm>

using namespace Qt::StringLiterals;

int RankingBarChart::height_for_names(qsizetype count) const
{
    const int line = QFontMetrics(chart_font(TICK_POINTS)).height();
    const int chrome = QFontMetrics(chart_font(TITLE_POINTS)).height()
                       + QFontMetrics(chart_font(LABEL_POINTS)).height() + line + 48;
    return chrome + int(count) * (line + 6);
}

RankingBarChart::RankingBarChart(QWidget* parent) : ChartCanvas(QSize(600, 400), parent)
{
    QChart* c = chart();
    c->legend()->setVisible(false);
    // A bar set's new colour updates its legend marker, and a legend in the chart has the
    // whole chart laid out again for it, axes and all; the hidden legend stays out of it.
    c->legend()->detachFromChart();

    // A bar set has one colour for all its bars, so every rank gets a set of its own
    // that is non-zero only in its own category; stacking keeps each bar full width.
    series_ = new QHorizontalStackedBarSeries;
    series_->setBarWidth(0.8);
    c->addSeries(series_);

    axis_ = new QCategoryAxis;
    style_axis(axis_, QString());
    axis_->setTruncateLabels(false);
    set_dotted_grid(axis_, false);
    c->addAxis(axis_, Qt::AlignLeft);
    series_->attachAxis(axis_);

    names_ = new RankingNames(c);
    names_->set_font(axis_->labelsFont());
    names_->set_brush(axis_->labelsBrush());
    names_->set_tick_pen(axis_->linePen());
    names_->setZValue(10);
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF& area) { names_->set_area(area); });
    names_->set_area(c->plotArea());

    connect(series_, &QHorizontalStackedBarSeries::hovered, this,
            [this](bool over, int, QBarSet* set) {
                const qsizetype rank = series_->barSets().indexOf(set);
                if (over && rank >= 0 && rank < full_names_.size())
                    QToolTip::showText(QCursor::pos(), full_names_[rank], this);
                else
                    QToolTip::hideText();
            });

    values_ = new MoneyAxis;
    style_axis(values_, QString());
    set_dotted_grid(values_, true);
    c->addAxis(values_, Qt::AlignBottom);
    series_->attachAxis(values_);
}

void RankingBarChart::show_ranking(const QString& title, const QString& value_label,
                                   const std::vector<ChartEntry>& bars)
{
    set_title(title);
    if (values_->titleText() != value_label)
        values_->setTitleText(value_label);

    const qsizetype n = qsizetype(bars.size());
    QList<QBarSet*> sets = series_->barSets();
    while (sets.size() < n) {
        auto* set = new QBarSet(QString());
        set->setPen(Qt::NoPen);
        series_->append(set);
        sets.append(set);
    }
    while (sets.size() > n) {
        series_->remove(sets.takeLast()); // deletes the set
    }

    full_names_.clear();
    for (const ChartEntry& bar : bars)
        full_names_ << bar.label;
    const int height = std::max(MINIMUM_HEIGHT, height_for_names(n));
    if (minimumHeight() != height)
        setMinimumHeight(height);

    qreal largest = 0;
    {
        BarValues values;
        QList<qreal> row(n, 0);
        for (qsizetype rank = 0; rank < n; ++rank) {
            const ChartEntry& bar = bars[size_t(rank)];
            std::fill(row.begin(), row.end(), 0);
            row[n - 1 - rank] = qreal(bar.value);
            values.assign(sets[rank], row);
            const QColor color(bar.color);
            if (sets[rank]->color() != color)
                sets[rank]->setColor(color);
            largest = std::max(largest, qreal(bar.value));
        }
    }
    set_names();
    values_->set_span(0, largest);
    keep_room_for_last_tick();
}

void RankingBarChart::keep_room_for_last_tick()
{
    const QStringList ticks = values_->tick_labels();
    const int half = ticks.isEmpty()
                         ? 0
                         : QFontMetrics(values_->labelsFont()).horizontalAdvance(ticks.last()) / 2 + 2;
    QMargins margins = chart()->margins();
    if (margins.right() != std::max(MARGIN, half)) {
        margins.setRight(std::max(MARGIN, half));
        chart()->setMargins(margins);
    }
}

void RankingBarChart::resizeEvent(QResizeEvent* event)
{
    ChartCanvas::resizeEvent(event);
    set_names();
}

void RankingBarChart::set_names()
{
    // The chart gives its names at most about a third of its width; longer ones are cut
    // short here, where the ellipsis shows, rather than by the chart at the window's edge.
    const int room = std::min(NAME_WIDTH, width() / 3);
    if (room != elided_room_) {
        elided_.clear();
        elided_room_ = room;
    }
    const QFontMetrics metrics(names_->font());
    QStringList names;
    for (const QString& name : full_names_) {
        auto cut = elided_.constFind(name);
        if (cut == elided_.cend())
            cut = elided_.insert(name, metrics.elidedText(name, Qt::ElideRight, room));
        names << *cut;
    }
    // Companies come and go over the years; what a few months show is plenty to keep.
    if (elided_.size() > 4 * full_names_.size() + 16)
        elided_.clear();
    names_->set_names(names);
    keep_room_for_names();
}

void RankingBarChart::keep_room_for_names()
{
    // A row for each bar; past the top row, where the axis hides its label, the widest name,
    // which the axis measures as rich text to keep room for it.
    const qsizetype count = names_->count();
    const QString widest = plain(names_->widest());
    const QStringList rows = axis_->categoriesLabels();
    if (axis_->max() == qreal(count) - 0.5 && rows.size() == (count > 0 ? 1 : 0)
        && (count == 0 || rows.front() == widest))
        return;
    for (const QString& row : rows)
        axis_->remove(row);
    axis_->setRange(-0.5, qreal(count) - 0.5);
    if (count > 0) {
        axis_->setStartValue(qreal(count) - 0.5);
        axis_->append(widest, qreal(count) + 0.5);
    }
}
