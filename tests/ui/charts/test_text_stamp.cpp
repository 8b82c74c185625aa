/*
 * Paints the same text twice, once through a TextStamp and once as laid-out glyphs, and compares
 * the images pixel by pixel. Both painting helpers take one Drawing and start from the same
 * canvas, so only the way the text gets there differs. A stamp is built from text and font alone
 * and is given its colour at each draw. That is why two of the tests draw one stamp twice: a
 * picture kept from the first draw has to stay right for the same colour and give way to a new
 * one.
 */
#include "ui/charts/chart_font.h"
#include "ui/charts/chart_overlay.h"
#include "ui/charts/text_stamp.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Filled by position with braces further down, so the order of the fields has to match those
// lists.
struct Drawing {
    QString text;
    QFont font;
    QColor color;
    QColor background;
    qreal ratio = 1;
    // Set on the painter before drawing, so `at` goes through it: (5, 5) moved by (40, 17) lands
    // at (45, 22).
    QTransform transform;
    QPointF at;
};

QImage canvas(const Drawing& d)
{
    // The size is in device pixels: 320 x 80 at ratio 1, 640 x 160 at ratio 2. Painters still
    // count in logical pixels, because the ratio is set on the image before they open it.
    QImage image(QSize(320, 80) * d.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(d.ratio);
    image.fill(d.background);
    return image;
}

// The text as its glyphs are drawn straight onto the page.
QImage drawn_directly(const Drawing& d)
{
    QImage image = canvas(d);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(d.transform);
    painter.setFont(d.font);
    painter.setPen(d.color);
    painter.drawStaticText(d.at, laid_out_text(d.text, d.font));
    return image;
}

QImage drawn_as_stamp(const Drawing& d, const TextStamp& stamp)
{
    QImage image = canvas(d);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(d.transform);
    painter.setFont(QFont(u"Serif"_s, 30)); // the painter's own font must not matter
    stamp.draw(painter, d.at, d.color);
    return image;
}

// The largest difference of any channel of any pixel.
int largest_difference(const QImage& a, const QImage& b)
{
    // The loops follow the bounds of a, so b must be at least as large. Alpha is not compared; the
    // pages are filled with opaque colours.
    int out = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            out = std::max({out, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return out;
}

// A size in pixels keeps the glyphs from growing with the screen's DPI, as a size in points would.
QFont pixel_font(int size, bool italic = false)
{
    QFont font;
    font.setPixelSize(size);
    font.setItalic(italic);
    return font;
}
}

class TestTextStamp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the _data slot first, then the slot it is named after once for each row.
    void a_stamp_looks_like_the_glyphs_drawn_directly_data();
    void a_stamp_looks_like_the_glyphs_drawn_directly();
    void a_new_colour_draws_a_new_picture();
    void a_scaled_painter_gets_the_glyphs_themselves();
};

void TestTextStamp::a_stamp_looks_like_the_glyphs_drawn_directly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QTransform>("transform");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("black on white") << u"北斗商事 12.5%"_s << pixel_font(13) << black << white
                                    << 1.0 << QPointF(10, 20) << QTransform();
    // Text of any colour comes out as its glyphs on white.
    QTest::newRow("grey on white") << u"北斗商事 Aurora"_s << pixel_font(12) << QColor(0x55, 0x55, 0x55)
                                   << white << 1.0 << QPointF(31, 7) << QTransform();
    // Letters that reach below the baseline or lean past their own width would be cut off by a
    // picture that is too tight.
    QTest::newRow("descenders and an italic overhang")
        << u"gjpqy fff//"_s << pixel_font(18, true) << black << white << 1.0 << QPointF(4, 3)
        << QTransform();
    QTest::newRow("moved by the painter") << u"電力 44.0%"_s << pixel_font(11) << black << white
                                          << 1.0 << QPointF(5, 5) << QTransform::fromTranslate(40, 17);
    QTest::newRow("the charts' font") << u"銀河鉄道(株) あさひエナジー 3.5%"_s << chart_font(9) << black
                                      << white << 1.0 << QPointF(31, 7) << QTransform();
    // The soft edges of the glyphs mix with blue here, so a picture with white baked into it would
    // show.
    QTest::newRow("black on a slice's colour") << u"東亜電力 7.5%"_s << pixel_font(12) << black
                                              << QColor(0x1e, 0x88, 0xe5) << 1.0 << QPointF(20, 30)
                                              << QTransform();
    QTest::newRow("twice the pixels") << u"水道 3.2%"_s << pixel_font(12) << black << white << 2.0
                                      << QPointF(12, 9) << QTransform();
    // An empty text draws nothing, as its glyphs would.
    QTest::newRow("empty") << QString() << pixel_font(12) << black << white << 1.0
                           << QPointF(10, 10) << QTransform();
}

void TestTextStamp::a_stamp_looks_like_the_glyphs_drawn_directly()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    QFETCH(QColor, background);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, at);
    QFETCH(QTransform, transform);
    const Drawing d{text, font, color, background, ratio, transform, at};
    const TextStamp stamp(text, font);
    QCOMPARE(stamp.text(), text);
    QCOMPARE(stamp.size(), laid_out_text(text, font).size());
    const QImage direct = drawn_directly(d);
    // Twice: the second comes from the picture kept by the first.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage stamped = drawn_as_stamp(d, stamp);
        const int difference = largest_difference(direct, stamped);
        // Of the 255 steps in a channel, a difference of 2 passes and 3 fails.
        QVERIFY2(difference <= 2, qPrintable(u"pass %1 differs by %2"_s.arg(pass).arg(difference)));
    }
}

void TestTextStamp::a_new_colour_draws_a_new_picture()
{
    const TextStamp stamp(u"■■■"_s, pixel_font(20));
    Drawing d{stamp.text(), pixel_font(20), Qt::black, Qt::white, 1, QTransform(), QPointF(10, 10)};
    // The image is dropped. Black has to be drawn first, or a stamp that wrongly held on to its
    // first colour would go unnoticed.
    drawn_as_stamp(d, stamp);
    d.color = QColor(0xe5, 0x39, 0x35);
    QCOMPARE(largest_difference(drawn_as_stamp(d, stamp), drawn_directly(d)), 0);
}

// Scaled, a picture would blur: the glyphs are drawn at the new size instead.
void TestTextStamp::a_scaled_painter_gets_the_glyphs_themselves()
{
    const TextStamp stamp(u"北斗商事"_s, pixel_font(12));
    const Drawing d{stamp.text(), pixel_font(12), Qt::black, Qt::white, 1,
                    QTransform::fromScale(2.5, 2.5), QPointF(3.3, 4.6)};
    // Whole images are compared with no tolerance. The scale takes (3.3, 4.6) to (8.25, 11.5), a
    // place off the pixel grid.
    QCOMPARE(drawn_as_stamp(d, stamp), drawn_directly(d));
}

QTEST_MAIN(TestTextStamp)
#include "test_text_stamp.moc"
