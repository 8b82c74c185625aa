#pragma once

#include <QChartView>
#include <QSize>
#include <vector>

class QAbstractAxis;
class QBarSet;
class QGraphicsSimpleTextItem;

// A chart drawn into a widget, in the chart family, which can stand empty and show only
// a centred notice instead. Subclasses keep their series and axes and update them in
// place, so a refresh creates and leaks nothing.
class ChartCanvas : public QChartView {
    Q_OBJECT
public:
    static constexpr qreal TITLE_POINTS = 12;
    static constexpr qreal LABEL_POINTS = 10;
    static constexpr qreal TICK_POINTS = 9;
    static constexpr qreal NOTICE_POINTS = 12;

    ChartCanvas(QSize size_hint, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size_hint_; }

    // The text shown alone in the plot area, or empty while the chart shows data.
    QString notice() const;

    // A plain text (a company's name) made safe for the chart's rich-text labels.
    static QString plain(const QString& text);

protected:
    // The least height at which nothing of the chart overlaps or gets cut.
    static constexpr int MINIMUM_HEIGHT = 260;
    // Room between the chart and the widget's edges.
    static constexpr int MARGIN = 6;

    // Hides every series, axis, the legend and the title and shows only `text`.
    void show_notice(const QString& text);
    // Takes the notice away and shows the series and axes again.
    void hide_notice();

    void set_title(const QString& title);
    void style_axis(QAbstractAxis* axis, const QString& title);
    static void set_dotted_grid(QAbstractAxis* axis, bool on);
    // Replaces only the values that differ.
    static void assign_values(QBarSet* set, const QList<qreal>& values);

    // Value changes to the bar sets of one series. The series lays every bar out again at each
    // changed value; a batch passes the changes on when it ends and lets only the last one
    // ask for that layout, which then finds every value in place.
    class BarValues {
    public:
        BarValues() = default;
        BarValues(const BarValues&) = delete;
        BarValues& operator=(const BarValues&) = delete;
        ~BarValues();
        // Replaces only the values that differ; a set of another length is refilled at once.
        void assign(QBarSet* set, const QList<qreal>& values);

    private:
        struct Change {
            QBarSet* set;
            int index;
            qreal value;
        };
        std::vector<Change> changes_;
    };

private:
    void place_notice();

    QSize size_hint_;
    QGraphicsSimpleTextItem* notice_ = nullptr;
};
