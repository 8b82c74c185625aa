#include "ui/widgets/emoji_label.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/font_fallbacks.h"
#include "ui/widgets/group_title_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Pixels told apart by more than antialiasing noise.
int differing_pixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) > 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// The labels and titles that draw their emoji from kept images look as Qt's own do.
class TestEmojiLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void a_label_measures_and_draws_as_a_plain_label_data();
    void a_label_measures_and_draws_as_a_plain_label();
    void a_group_title_keeps_its_place_through_resizes();
};

void TestEmojiLabel::initTestCase()
{
    install_font_fallbacks();
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestEmojiLabel::a_label_measures_and_draws_as_a_plain_label_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("figure") << u"💰 総資産: $9,025,000 / $1B"_s << QString();
    QTest::newRow("selector") << u"⚔️ 独立企業: 19社"_s << u"color: green; font-weight: bold;"_s;
    QTest::newRow("date") << u"📅 2027年6月 (x10)"_s << u"font-size: 16px; font-weight: bold;"_s;
    QTest::newRow("markup stays text") << u"👑 <b>首位</b> &amp;"_s << QString();
    QTest::newRow("no emoji") << u"景気: 普通"_s << QString();
}

void TestEmojiLabel::a_label_measures_and_draws_as_a_plain_label()
{
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    // The reference is Qt's rich text with the emoji in the emoji font: a plain label would
    // draw ⚔ from a text face, in black and white.
    EmojiLabel label;
    QLabel plain;
    plain.setTextFormat(Qt::RichText);
    label.setStyleSheet(sheet);
    plain.setStyleSheet(sheet);
    label.setText(text);
    plain.setText(emoji_html(text));
    label.ensurePolished();
    plain.ensurePolished();
    QCOMPARE(label.text(), text);
    QVERIFY2(std::abs(label.sizeHint().width() - plain.sizeHint().width()) <= 1,
             qPrintable(u"%1 against %2"_s.arg(label.sizeHint().width())
                            .arg(plain.sizeHint().width())));
    QCOMPARE(label.sizeHint().height(), plain.sizeHint().height());

    const QSize size = plain.sizeHint() + QSize(20, 10);
    label.resize(size);
    plain.resize(size);
    const QImage ours = render(label);
    QCOMPARE(differing_pixels(ours, render(plain)), 0);
    // A second text goes through the kept images.
    label.setText(text + u" 2"_s);
    plain.setText(emoji_html(text + u" 2"_s));
    QCOMPARE(differing_pixels(render(label), render(plain)), 0);
}

void TestEmojiLabel::a_group_title_keeps_its_place_through_resizes()
{
    const QString title = u"🏆 勝利条件の進捗状況"_s;
    GroupTitleStyle kept(QStyleFactory::create(u"Fusion"_s));
    QGroupBox box(title);
    box.setStyle(&kept);
    // The places are kept per size: a box that grows and shrinks again draws as a box that
    // never changed size, each size against a style that has kept nothing yet.
    for (QSize size : {QSize(300, 60), QSize(500, 80), QSize(300, 60)}) {
        GroupTitleStyle fresh(QStyleFactory::create(u"Fusion"_s));
        QGroupBox reference(title);
        reference.setStyle(&fresh);
        box.resize(size);
        reference.resize(size);
        QCOMPARE(differing_pixels(render(box), render(reference)), 0);
        QCOMPARE(box.minimumSizeHint(), reference.minimumSizeHint());
    }
    // A new font measures the title again.
    QFont big = box.font();
    big.setPointSize(big.pointSize() * 2);
    box.setFont(big);
    GroupTitleStyle fresh(QStyleFactory::create(u"Fusion"_s));
    QGroupBox reference(title);
    reference.setStyle(&fresh);
    reference.setFont(big);
    reference.resize(box.size());
    QCOMPARE(differing_pixels(render(box), render(reference)), 0);
}

QTEST_MAIN(TestEmojiLabel)
#include "test_emoji_label.moc"
