/*
 * Checks that emoji are split out of text, put into the emoji font and really drawn in colour on
 * map tiles, palette buttons and tab titles. The drawing tests share one method: render the widget
 * to an image, then count pixels in a chosen area that no blend of text colour and background
 * could give. An icon area needs more than five such pixels, an area of plain words none. The
 * set-up skips the whole class when no colour emoji font is found, so the tests can rely on
 * emoji_families having a first entry.
 */
#include "model/catalogue.h"
#include "model/company.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/font_fallbacks.h"
#include "ui/map/map_tile.h"
#include "ui/map/palette_button.h"
#include "game_screen_probe.h"
#include "page_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVector3D>
#include <algorithm>

using namespace Qt::StringLiterals;

// The facility tables pass their key through addColumn and QFETCH, which work on Qt's meta-types.
Q_DECLARE_METATYPE(FacilityKey)

namespace {

// Pixels that a black-and-white glyph cannot make: antialiasing a glyph drawn with `pen`
// over `background` only gives colours on the line between the two.
int coloured_pixels(const QImage& image, const QRect& area, const QColor& background,
                    const QColor& pen)
{
    const QVector3D b(background.red(), background.green(), background.blue());
    // Colours are treated as points in RGB space, with d the line from background to pen. The two
    // colours must differ, or the division by the squared length below has a zero divisor.
    const QVector3D d = QVector3D(pen.red(), pen.green(), pen.blue()) - b;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const QVector3D v = QVector3D(c.red(), c.green(), c.blue()) - b;
            // t is the place on that line nearest to the pixel, kept between background (0) and
            // pen (1). With black on white, grey (128, 128, 128) lies on the line and has distance
            // 0, while (200, 60, 60) gives t of about 0.58 and a distance of about 114, well over
            // the limit of 30.
            const float t = std::clamp(QVector3D::dotProduct(v, d) / d.lengthSquared(), 0.0f, 1.0f);
            if ((v - t * d).length() > 30)
                ++count;
        }
    }
    return count;
}

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground leaves the white fill in place, which is why
    // callers can name white as the background.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestEmojiText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void text_splits_into_emoji_runs_and_text_runs_data();
    void text_splits_into_emoji_runs_and_text_runs();
    void emoji_go_into_rich_text_in_the_emoji_font_with_the_rest_escaped();
    void every_facility_icon_is_drawn_in_colour_on_its_tile_data();
    void every_facility_icon_is_drawn_in_colour_on_its_tile();
    void every_palette_button_shows_its_icon_in_colour_data();
    void every_palette_button_shows_its_icon_in_colour();
    void every_tab_title_shows_its_emoji_in_colour_data();
    void every_tab_title_shows_its_emoji_in_colour();
};

void TestEmojiText::initTestCase()
{
    // A skip in initTestCase skips the other slots too.
    if (emoji_families().isEmpty())
        QSKIP("no colour emoji font installed (scripts/install-deps.sh installs one)");
    // As the game starts: its named face is missing here and stands in as installed.
    install_font_fallbacks();
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9));
}

void TestEmojiText::text_splits_into_emoji_runs_and_text_runs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs"); // emoji runs in [brackets]
    QTest::newRow("sun with its selector") << u"☀️"_s << QStringList{u"[☀️]"_s};
    // The space after the emoji belongs to the text run, and the variation selector stays with its
    // sun.
    QTest::newRow("palette line") << u"☀️ 太陽光"_s << QStringList{u"[☀️]"_s, u" 太陽光"_s};
    QTest::newRow("cost line") << u"$400,000"_s << QStringList{u"$400,000"_s};
    QTest::newRow("house") << u"🏠 住居"_s << QStringList{u"[🏠]"_s, u" 住居"_s};
    QTest::newRow("lightning by default") << u"⚡ 電力"_s << QStringList{u"[⚡]"_s, u" 電力"_s};
    // ▶ is a text character by default in Unicode and has no selector here, unlike ⚡ above, which
    // is an emoji by default.
    QTest::newRow("text arrow stays text") << u"▶ 再生"_s << QStringList{u"▶ 再生"_s};
    // Neighbouring emoji make one run, not one each.
    QTest::newRow("two emoji in a row") << u"📊📈x"_s << QStringList{u"[📊📈]"_s, u"x"_s};
    QTest::newRow("mountain with selector") << u"⛰️"_s << QStringList{u"[⛰️]"_s};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestEmojiText::text_splits_into_emoji_runs_and_text_runs()
{
    QFETCH(QString, text);
    QStringList runs;
    // The brackets put the emoji flag into the string itself, so one list comparison checks the
    // text, the order and the kind of each run.
    for (const TextRun& run : emoji_runs(text))
        runs << (run.emoji ? u'[' + run.text + u']' : run.text);
    QTEST(runs, "runs");
}

void TestEmojiText::emoji_go_into_rich_text_in_the_emoji_font_with_the_rest_escaped()
{
    // The tags are part of the input text, so they must come out escaped rather than as bold
    // markup.
    const QString html = emoji_html(u"⚡ <b>電力</b>"_s);
    QVERIFY(html.contains(u"font-family:'%1'"_s.arg(emoji_families().first())));
    QVERIFY(html.contains(u"&lt;b&gt;電力&lt;/b&gt;"_s));
}

void TestEmojiText::every_facility_icon_is_drawn_in_colour_on_its_tile_data()
{
    QTest::addColumn<FacilityKey>("key");
    // Rows come from the catalogue's key list, so a facility added there is tested without a
    // change here.
    for (FacilityKey key : FACILITY_KEYS)
        QTest::newRow(qPrintable(facility(key).key)) << key;
}

void TestEmojiText::every_facility_icon_is_drawn_in_colour_on_its_tile()
{
    QFETCH(FacilityKey, key);
    Cell cell;
    cell.set_facility(key, nullptr);
    MapTile tile(cell);
    tile.refresh_visuals(50, 24);
    // The tile is filled with the facility's own colour, so that colour, not white, is the
    // background for the count below.
    const QImage image = render(tile);
    // Inside the border: only the icon can bring strong colours.
    const int coloured = coloured_pixels(image, QRect(6, 6, 38, 38), QColor(facility(key).color),
                                         QColor(0x22, 0x22, 0x22));
    QVERIFY2(coloured > 5, qPrintable(facility(key).icon));
}

void TestEmojiText::every_palette_button_shows_its_icon_in_colour_data()
{
    // Fills the same "key" column, so both drawing tests run over the same facilities.
    every_facility_icon_is_drawn_in_colour_on_its_tile_data();
}

void TestEmojiText::every_palette_button_shows_its_icon_in_colour()
{
    QFETCH(FacilityKey, key);
    PaletteButton button(key);
    const QImage image = render(button);
    // The button's real text colour serves as the pen, so antialiased words do not count as
    // coloured.
    const QColor text = button.palette().color(QPalette::ButtonText);
    const int coloured = coloured_pixels(image, QRect(0, 0, 90, 30), Qt::white, text);
    QVERIFY2(coloured > 5, qPrintable(facility(key).icon));
    // The name and the cost line stay in the text font.
    QCOMPARE(coloured_pixels(image, QRect(45, 0, 45, 30), Qt::white, text), 0);
    // The three areas part the button: the icon is sought in rows 0 to 29, the name in the right
    // half of those rows, the cost line in rows 32 to 57.
    QCOMPARE(coloured_pixels(image, QRect(0, 32, 90, 26), Qt::white, text), 0);
}

void TestEmojiText::every_tab_title_shows_its_emoji_in_colour_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    // The order must match the page's tabs, since the list position is used as the tab index.
    const QStringList titles = {u"🏗️ 建設"_s,       u"📈 会社四季報・株式"_s, u"📊 市場比較"_s,
                                u"📊 産業別シェア"_s, u"⚡ 資源・インフラ"_s,   u"📈 経営分析"_s};
    for (int i = 0; i < titles.size(); ++i)
        QTest::newRow(qPrintable(titles[i])) << i << titles[i];
}

void TestEmojiText::every_tab_title_shows_its_emoji_in_colour()
{
    QFETCH(int, tab);
    QFETCH(QString, title);
    PageFixture f;
    QTabBar* bar = probe(f.screen()).tabs()->tabBar();
    f.screen().resize(1920, 1080);
    f.screen().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
    // Makes sure index and title belong together before pixels are judged under that title.
    QCOMPARE(bar->tabText(tab), title);

    const QImage image = render(*bar);
    const QColor text = bar->palette().color(QPalette::WindowText);
    // The title stands centred, the emoji first: the left half of the tab holds the emoji,
    // the right half only words.
    const QRect place = bar->tabRect(tab);
    const QRect icon(place.left(), place.top(), place.width() / 2, place.height());
    QVERIFY2(coloured_pixels(image, icon, Qt::white, text) > 5, qPrintable(title));
    // The small insets keep the centre line and the tab's edges out of a count that must be
    // exactly 0. For a tab at (0, 0) of 100 by 26, the centre is x = 49, so the words are sought
    // in x 51 to 94 and y 3 to 22.
    const QRect words(place.center().x() + 2, place.top() + 3, place.width() / 2 - 6,
                      place.height() - 6);
    QCOMPARE(coloured_pixels(image, words, Qt::white, text), 0);
}

QTEST_MAIN(TestEmojiText)
#include "test_emoji_text.moc"
