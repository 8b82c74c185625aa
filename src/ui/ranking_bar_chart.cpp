#include "ui/ranking_bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QSet>
#include <QValueAxis>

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

    values_ = new QValueAxis;
    style_axis(values_, QString());
    values_->setLabelFormat(u"%.0f"_s);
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

    // Categories run bottom to top: rank 1 takes the last category, drawn at the top.
    qreal largest = 0;
    QStringList names;
    for (qsizetype rank = n - 1; rank >= 0; --rank)
        names << plain(bars[size_t(rank)].label);
    for (qsizetype rank = 0; rank < n; ++rank) {
        const ChartEntry& bar = bars[size_t(rank)];
        QList<qreal> row(n, 0);
        row[n - 1 - rank] = qreal(bar.value);
        assign_values(sets[rank], row);
        const QColor color(bar.color);
        if (sets[rank]->color() != color)
            sets[rank]->setColor(color);
        largest = std::max(largest, qreal(bar.value));
    }
    names = distinct(names);
    if (names_->categories() != names)
        names_->setCategories(names);
    set_value_range(values_, 0, largest);
}
