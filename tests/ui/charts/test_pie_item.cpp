#include "ui/charts/pie_item.h"
#include "ui/charts/share_pie_chart.h"

#include <QChart>
#include <QPainter>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
// Where a point of the pie at `degrees` (counter-clockwise from three o'clock) and `reach`
// times the radius from the centre is drawn in the view.
QPoint drawn_at(const SharePieChart& chart, qreal degrees, qreal reach)
{
    const QRectF round = chart.pie().circle();
    const qreal angle = qDegreesToRadians(degrees);
    const QPointF point = round.center()
                          + reach * round.width() / 2 * QPointF(std::cos(angle), -std::sin(angle));
    return chart.mapFromScene(chart.pie().mapToScene(point));
}

// The lightest of the pixels around `at`: a one-pixel line may fall across two of them.
int lightest_near(const QImage& image, QPoint at)
{
    int out = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            out = std::max(out, QColor(image.pixel(at + QPoint(dx, dy))).lightness());
    }
    return out;
}

std::vector<ChartEntry> quarters(const QStringList& colors)
{
    std::vector<ChartEntry> out;
    for (qsizetype i = 0; i < colors.size(); ++i)
        out.push_back({u"社%1"_s.arg(i), 250, colors[i]});
    return out;
}
}

class TestPieItem : public QObject {
    Q_OBJECT
private slots:
    void every_slice_is_drawn_in_its_colour_with_white_edges_data();
    void every_slice_is_drawn_in_its_colour_with_white_edges();
    void the_labels_are_drawn_in_the_pies_own_font();
    void a_pie_after_many_months_looks_like_a_new_one();
};

void TestPieItem::every_slice_is_drawn_in_its_colour_with_white_edges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("colors");
    const QString red = u"#e53935"_s;
    const QString blue = u"#1e88e5"_s;
    const QString green = u"#43a047"_s;
    const QString violet = u"#8e24aa"_s;
    QTest::newRow("four colours") << QStringList() << QStringList{red, blue, green, violet};
    QTest::newRow("neighbours of one colour") << QStringList() << QStringList{red, red, blue, blue};
    QTest::newRow("all of one colour") << QStringList() << QStringList{green, green, green, green};
    QTest::newRow("colours changed by a refresh")
        << QStringList{red, red, red, red} << QStringList{red, blue, blue, violet};
    QTest::newRow("one colour after many") << QStringList{red, blue, green, violet}
                                           << QStringList{blue, blue, blue, blue};
}

// Quarters put every edge on a straight line up, down or across, easy to find in pixels.
void TestPieItem::every_slice_is_drawn_in_its_colour_with_white_edges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, colors);
    SharePieChart chart;
    chart.resize(600, 400);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    if (!before.isEmpty()) {
        chart.show_slices(u"t"_s, quarters(before));
        chart.grab();
    }
    chart.show_slices(u"t"_s, quarters(colors));
    const QImage image = chart.grab().toImage();

    for (qsizetype i = 0; i < colors.size(); ++i) {
        const qreal start = 90 + 90 * qreal(i);
        QCOMPARE(QColor(image.pixel(drawn_at(chart, start + 45, 0.85))).name(), colors[i]);
        // Every slice's starting edge is white, between two slices of one colour too.
        const int light = lightest_near(image, drawn_at(chart, start, 0.8));
        QVERIFY2(light - QColor(colors[i]).lightness() > 40,
                 qPrintable(u"edge %1 at lightness %2"_s.arg(i).arg(light)));
    }
}

// The names are laid out in the pie's font; whatever font the painter comes with, they must
// be drawn in that one too, or they no longer fit where they were placed.
void TestPieItem::the_labels_are_drawn_in_the_pies_own_font()
{
    PieItem pie;
    QFont small;
    small.setPixelSize(11);
    pie.set_font(small);
    pie.set_area(QRectF(0, 0, 600, 400));
    pie.set_slices({{u"北斗商事"_s, 700, u"#e53935"_s},
                    {u"Aurora Power"_s, 250, u"#1e88e5"_s},
                    {u"細い社"_s, 50, u"#43a047"_s}});
    auto drawn_with = [&pie](const QFont& painter_font) {
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(painter_font);
        pie.paint(&painter, nullptr);
        return image;
    };
    QFont large;
    large.setPixelSize(30);
    QCOMPARE(drawn_with(large), drawn_with(small));
}

// Shares are drawn once each and kept, up to a limit; years of changing shares must leave
// every label as a pie given the same slices afresh draws it.
void TestPieItem::a_pie_after_many_months_looks_like_a_new_one()
{
    QFont font;
    font.setPixelSize(12);
    auto slices_of_month = [](int month) {
        return std::vector<ChartEntry>{{u"北斗商事"_s, 5000 + 53 * month, u"#e53935"_s},
                                       {u"Aurora Power"_s, 2500 + 11 * (month % 50), u"#1e88e5"_s},
                                       {u"細い社"_s, 40 + month % 30, u"#43a047"_s},
                                       {u"東亜電力"_s, 900, u"#8e24aa"_s}};
    };
    auto drawn = [](PieItem& pie) {
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        pie.paint(&painter, nullptr);
        return image;
    };
    PieItem old_pie;
    old_pie.set_font(font);
    old_pie.set_area(QRectF(0, 0, 600, 400));
    for (int month = 0; month < 800; ++month) {
        old_pie.set_slices(slices_of_month(month));
        if (month % 97 == 0)
            drawn(old_pie);
    }
    PieItem new_pie;
    new_pie.set_font(font);
    new_pie.set_area(QRectF(0, 0, 600, 400));
    new_pie.set_slices(slices_of_month(799));
    QCOMPARE(old_pie.share_texts(), new_pie.share_texts());
    QCOMPARE(drawn(old_pie), drawn(new_pie));
}

QTEST_MAIN(TestPieItem)
#include "test_pie_item.moc"
