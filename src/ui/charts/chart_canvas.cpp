#include "ui/charts/chart_canvas.h"

#include "ui/charts/chart_font.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QSignalBlocker>

ChartCanvas::ChartCanvas(QSize size_hint, QWidget* parent)
    : QChartView(new QChart, parent), size_hint_(size_hint)
{
    // Bars and grids are square to the pixels; smoothing them only costs time at every
    // monthly refresh. Charts with slopes and curves turn it on for themselves.
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(MINIMUM_HEIGHT);
    QChart* c = chart();
    c->setTitleFont(chart_font(TITLE_POINTS));
    c->legend()->setFont(chart_font(TICK_POINTS));
    // The chart fills the widget edge to edge, on the view's own white: the chart's background
    // item fills the same square pixel by pixel as a smoothed path, a costly pass at every
    // repaint.
    c->setBackgroundRoundness(0);
    c->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setMargins(QMargins(MARGIN, MARGIN, MARGIN, MARGIN));

    notice_ = new QGraphicsSimpleTextItem(c);
    notice_->setFont(chart_font(NOTICE_POINTS));
    notice_->setZValue(100);
    notice_->hide();
    connect(c, &QChart::plotAreaChanged, this, [this] { place_notice(); });
}

QString ChartCanvas::notice() const
{
    return notice_->isVisible() ? notice_->text() : QString();
}

QString ChartCanvas::plain(const QString& text)
{
    return text.toHtmlEscaped();
}

void ChartCanvas::show_notice(const QString& text)
{
    QChart* c = chart();
    for (QAbstractSeries* series : c->series())
        series->setVisible(false);
    for (QAbstractAxis* axis : c->axes())
        axis->setVisible(false);
    c->legend()->setVisible(false);
    set_title(QString());
    if (notice_->text() != text)
        notice_->setText(text);
    notice_->show();
    place_notice();
}

void ChartCanvas::hide_notice()
{
    notice_->hide();
    QChart* c = chart();
    for (QAbstractSeries* series : c->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : c->axes())
        axis->setVisible(true);
}

void ChartCanvas::set_title(const QString& title)
{
    if (chart()->title() != title)
        chart()->setTitle(title);
}

void ChartCanvas::style_axis(QAbstractAxis* axis, const QString& title)
{
    axis->setTitleText(title);
    axis->setTitleFont(chart_font(LABEL_POINTS));
    axis->setLabelsFont(chart_font(TICK_POINTS));
}

void ChartCanvas::set_dotted_grid(QAbstractAxis* axis, bool on)
{
    axis->setGridLineVisible(on);
    axis->setMinorGridLineVisible(false);
    if (on) {
        QColor grey(0xb0, 0xb0, 0xb0);
        grey.setAlphaF(0.6);
        QPen pen(grey, 0.8, Qt::DotLine);
        axis->setGridLinePen(pen);
    }
}

void ChartCanvas::assign_values(QBarSet* set, const QList<qreal>& values)
{
    if (set->count() != values.size()) {
        set->remove(0, set->count());
        set->append(values);
        return;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (set->at(i) != values[i])
            set->replace(i, values[i]);
    }
}

void ChartCanvas::BarValues::assign(QBarSet* set, const QList<qreal>& values)
{
    if (set->count() != values.size()) {
        assign_values(set, values);
        return;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (set->at(i) != values[i])
            changes_.push_back({set, int(i), values[i]});
    }
}

ChartCanvas::BarValues::~BarValues()
{
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        // A set tells its series of a changed value through its private half, its one child;
        // held quiet, the value changes without a layout. Without that child, each lays out.
        const QObjectList& children = change.set->children();
        QObject* notifier = i + 1 < changes_.size() && children.size() == 1
                                    && qstrcmp(children.front()->metaObject()->className(),
                                               "QBarSetPrivate") == 0
                                ? children.front()
                                : nullptr;
        const QSignalBlocker quiet(notifier);
        change.set->replace(change.index, change.value);
    }
}

void ChartCanvas::place_notice()
{
    if (!notice_->isVisible())
        return;
    const QRectF area = chart()->plotArea();
    QRectF box = notice_->boundingRect();
    notice_->setPos(area.center() - box.center());
}
