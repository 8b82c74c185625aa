#include "ui/charts/ranking_bar_chart.h"

#include "ui/charts/chart_font.h"

#include <QBarCategoryAxis>
#include <QFontMetrics>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QCursor>
#include <QSet>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The category axis needs distinct names; two companies may share one, so later
// namesakes get invisible zero-width spaces appended.
QStringList distinct(const QStringList& names)
{
    QSet<QString> seen;
    QStringList out;
    for (QString name : names) {
        while (seen.contains(name))
            name += QChar(0x200B);
        seen.insert(name);
        out << name;
    }
    return out;
}

// The axis's private half, which tells the chart of a new range. Renaming an end row moves
// the range by name only, the rows stay where they were, yet the chart lays the axis out on
// the spot for it and then again for the new names. Null when the half is not as expected.
struct AxisRange : QBarCategoryAxis {
    static QObject* notifier(QBarCategoryAxis* axis)
    {
        auto* half = reinterpret_cast<QObject*>((axis->*(&AxisRange::d_ptr)).data());
        return half != nullptr && qstrcmp(half->metaObject()->className(), "QBarCategoryAxisPrivate") == 0
                   ? half
                   : nullptr;
    }
};
}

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

    // A bar set has one colour for all its bars, so every rank gets a set of its own
    // that is non-zero only in its own category; stacking keeps each bar full width.
    series_ = new QHorizontalStackedBarSeries;
    series_->setBarWidth(0.8);
    c->addSeries(series_);

    names_ = new QBarCategoryAxis;
    style_axis(names_, QString());
    names_->setTruncateLabels(false);
    set_dotted_grid(names_, false);
    c->addAxis(names_, Qt::AlignLeft);
    series_->attachAxis(names_);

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
    const QFontMetrics metrics(names_->labelsFont());
    // Categories run bottom to top: rank 1 takes the last category, drawn at the top.
    QStringList names;
    for (qsizetype rank = full_names_.size() - 1; rank >= 0; --rank)
        names << plain(metrics.elidedText(full_names_[rank], Qt::ElideRight, room));
    rename_categories(distinct(names));
}

void RankingBarChart::rename_categories(const QStringList& names)
{
    QStringList shown = names_->categories();
    if (shown == names)
        return;
    if (shown.size() != names.size()) {
        names_->setCategories(names);
        return;
    }
    // Setting the whole list resets the axis range, which lays every label out at once and
    // again with the chart; renaming rows in place touches the range only when an end row
    // changes. The axis refuses a name it already holds, so a row whose new name still
    // stands elsewhere is parked under a name no company has until that one has moved.
    std::vector<qsizetype> pending;
    for (qsizetype row = 0; row < names.size(); ++row) {
        if (shown[row] != names[row])
            pending.push_back(row);
    }
    {
        // An end row's rename changes the range only by name; held quiet, the axis waits
        // for the chart's layout, which draws the new names anyway.
        const QSignalBlocker quiet(AxisRange::notifier(names_));
        rename_rows(shown, names, pending);
    }
    if (names_->categories() != names)
        names_->setCategories(names); // a name the axis would not take
}

void RankingBarChart::rename_rows(QStringList& shown, const QStringList& names,
                                  std::vector<qsizetype>& pending)
{
    int parked = 0;
    // Each round settles a row or parks one, so twice the rows is more than enough.
    for (qsizetype round = 0; !pending.empty() && round < 2 * names.size(); ++round) {
        const auto free = std::find_if(pending.begin(), pending.end(), [&](qsizetype row) {
            return !shown.contains(names[row]);
        });
        qsizetype row = 0;
        QString name;
        if (free != pending.end()) {
            row = *free;
            name = names[row];
            pending.erase(free);
        } else {
            // Every wanted name is taken: a cycle of moves. Park a row off the axis's ends
            // when there is one, as an end row's rename may lay the axis out on the spot.
            const auto middle = std::find_if(pending.begin(), pending.end(), [&](qsizetype r) {
                return r != 0 && r != names.size() - 1;
            });
            row = middle != pending.end() ? *middle : pending.front();
            name = QString(QChar(0xFFFF)) + QString::number(parked++);
        }
        names_->replace(shown[row], name);
        shown[row] = name;
    }
}
