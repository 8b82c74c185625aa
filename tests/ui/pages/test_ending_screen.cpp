/*
 * Tests the credits roll from its data to its behaviour on screen. build_credits_data turns a set
 * of facts into items, CreditsLayouter places them for a page size and scroll position, and
 * EndingScreen paints and moves them. Rows are compared as flat strings, so a difference in order,
 * text, size or colour shows in the failure message. Time comes from a clock set by hand, and
 * pictures come from a fresh directory per test. The roll only moves after a first paint, so the
 * motion tests render into an image before they advance the clock.
 */
#include "model/catalogue.h"
#include "model/company.h"
#include "model/random.h"
#include "model/resource_path.h"
#include "ui/pages/credits_data.h"
#include "ui/pages/ending_screen.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using Type = CreditItem::Type;

namespace {
// The credits page with a clock the test moves by hand.
class HandClockEnding : public EndingScreen {
public:
    using EndingScreen::EndingScreen;
    // Milliseconds handed to the page as its elapsed time. It stays at 0 until a test changes it,
    // so the first paint normally happens at time 0.
    qint64 now = 0;

protected:
    qint64 elapsed_ms() const override { return now; }
};

// The values here reappear as literals in expected_roll and in the header row with the player's
// name, so both places have to change together.
CreditsFacts sample_facts(QStringList subsidiaries = {})
{
    CreditsFacts facts;
    facts.title = u"GAME CLEAR"_s;
    facts.message = u"おめでとう"_s;
    facts.player_name = u"株式会社Velk"_s;
    facts.total_assets = 1'234'567'890;
    facts.building_count = 42;
    facts.subsidiary_names = std::move(subsidiaries);
    return facts;
}

// A compact picture of one row: "type|text|size|colour|height|image".
QString describe(const CreditItem& item)
{
    // Indexed by the numeric value of CreditItem::Type, so the order must match the enumerators. A
    // type inserted in the middle would shift the names, and one added at the end would read past
    // the list.
    static const QStringList names = {u"title"_s, u"header"_s, u"sub"_s,
                                      u"text"_s,  u"spacing"_s, u"logo"_s};
    return QStringList{names[int(item.type)], item.text, QString::number(item.size), item.color,
                       QString::number(item.height), item.image}
        .join(u'|');
}

QString text_row(const QString& type, const QString& text, int size, const QString& color)
{
    // Text rows carry height 0 and no image, because their height is only known once the layouter
    // has measured the font.
    return QStringList{type, text, QString::number(size), color, u"0"_s, QString()}.join(u'|');
}

QString spacing_row(int height)
{
    // Yields for example "spacing||0||40|": the text, colour and image fields stay empty but keep
    // their separators, which makes the row line up with what describe() returns.
    return u"spacing||0||%1|"_s.arg(height);
}

QString logo_row(const QString& placeholder, const QString& image)
{
    return u"logo|%1|0||100|%2"_s.arg(placeholder, image);
}

// Writes out the complete roll for the facts of sample_facts, with the subsidiaries, building
// count and asset text left variable. The asset text arrives already formatted, so the grouping of
// digits is checked and not recomputed.
QStringList expected_roll(const QStringList& subsidiaries, int buildings, const QString& assets)
{
    QStringList rows = {
        text_row(u"title"_s, u"GAME CLEAR"_s, 60, u"#ffd54f"_s),
        spacing_row(40),
        text_row(u"text"_s, u"おめでとう"_s, 24, u"white"_s),
        spacing_row(100),
        text_row(u"header"_s, u"【ライバル企業】"_s, 32, u"#81d4fa"_s),
        spacing_row(20),
    };
    // The rival section lists the first 15 entries of COMPANY_NAMES in catalogue order.
    for (int i = 0; i < 15; ++i)
        rows << text_row(u"text"_s, COMPANY_NAMES[size_t(i)], 20, u"#e0e0e0"_s);
    rows << spacing_row(80) << text_row(u"header"_s, u"【株式会社Velk 最終成績】"_s, 32, u"#81d4fa"_s)
         << spacing_row(20) << text_row(u"text"_s, u"総資産: $"_s + assets, 24, u"#a5d6a7"_s)
         << text_row(u"text"_s, u"所有物件数: %1 件"_s.arg(buildings), 24, u"#a5d6a7"_s)
         << text_row(u"text"_s, u"子会社数: %1 社"_s.arg(subsidiaries.size()), 24, u"#a5d6a7"_s)
         << spacing_row(40);
    // The heading, its spacing and the closing spacing of 40 belong to the list. Without
    // subsidiaries the whole block is missing, not just the names, although the count line above
    // still says 0.
    if (!subsidiaries.isEmpty()) {
        rows << text_row(u"sub"_s, u"【獲得した子会社一覧】"_s, 24, u"#b0bec5"_s) << spacing_row(15);
        for (const QString& name : subsidiaries)
            rows << text_row(u"text"_s, name, 20, u"#c8e6c9"_s);
        rows << spacing_row(40);
    }
    // This part does not depend on the game. The two spacings at the very end, 80 and 50, stay
    // separate rows, because the comparison goes row by row and a single 130 would not match.
    rows << spacing_row(80) << text_row(u"sub"_s, u"【製作者】"_s, 18, u"#b0bec5"_s)
         << text_row(u"text"_s, u"Tesk (Halvenmark)"_s, 26, u"white"_s) << spacing_row(30)
         << text_row(u"sub"_s, u"【デバッグ】"_s, 18, u"#b0bec5"_s)
         << text_row(u"text"_s, u"Tesk (Vorra from Velk-40)"_s, 26, u"white"_s) << spacing_row(30)
         << text_row(u"sub"_s, u"【パブリッシャー】"_s, 18, u"#b0bec5"_s)
         << text_row(u"text"_s, u"Nerissa Vahl"_s, 26, u"white"_s)
         << text_row(u"text"_s, u"(Vorra from Velk-40)"_s, 22, u"#e0e0e0"_s) << spacing_row(30)
         << text_row(u"sub"_s, u"【監修】"_s, 18, u"#b0bec5"_s)
         << text_row(u"text"_s, u"Velk-40"_s, 28, u"white"_s)
         << logo_row(u"[ Velk-40 LOGO ]"_s, u"logo_velk40.png"_s) << spacing_row(40)
         << text_row(u"sub"_s, u"【開発チーム】"_s, 18, u"#b0bec5"_s)
         << text_row(u"text"_s, u"Halvenmark"_s, 26, u"white"_s)
         << logo_row(u"[ Halvenmark LOGO ]"_s, u"logo_tesk.png"_s) << spacing_row(20)
         << text_row(u"text"_s, u"Vorra from Velk-40"_s, 26, u"white"_s)
         << logo_row(u"[ Vorra LOGO ]"_s, u"logo_vorra.png"_s)
         << text_row(u"text"_s, u"Vorra from Velk-40"_s, 20, u"#e0e0e0"_s) << spacing_row(150)
         << text_row(u"title"_s, u"Thank You For Playing!"_s, 48, u"#ffeb3b"_s) << spacing_row(80)
         << spacing_row(50);
    return rows;
}

QStringList described(const std::vector<CreditItem>& items)
{
    QStringList rows;
    for (const CreditItem& item : items)
        rows << describe(item);
    return rows;
}

// Searches by the item's index in the credits data instead of by position in the layout. The
// reference points into the layout passed in, so it is valid only as long as that layout lives. An
// absent item aborts the run, which is why no return follows.
const PlacedCredit& placed_at(const CreditsLayout& layout, size_t index)
{
    for (const PlacedCredit& entry : layout.items) {
        if (entry.index == index)
            return entry;
    }
    qFatal("item %zu was not placed", index);
}

// Returns items.size() when the type does not occur, so a caller that uses the result unchecked as
// an index depends on the type being present.
size_t first_index_of(const std::vector<CreditItem>& items, Type type)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].type == type)
            return i;
    }
    return items.size();
}

// The running top of item `index` when the roll starts at 0.
double offset_of(const CreditsLayout& at_zero, size_t index)
{
    return placed_at(at_zero, index).rect.y();
}
}

class TestEndingScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void the_roll_is_built_in_order_data();
    void the_roll_is_built_in_order();
    void the_page_copies_the_values_of_the_game_at_construction();

    void without_logo_files_three_dashed_placeholder_boxes_stand_centred_data();
    void without_logo_files_three_dashed_placeholder_boxes_stand_centred();
    void a_logo_file_is_scaled_to_the_item_height_and_centred();
    void the_content_height_adds_every_item_and_its_gap();
    void a_line_break_or_a_long_text_makes_a_taller_item();

    void a_logo_is_drawn_only_with_its_top_strictly_inside_the_page_data();
    void a_logo_is_drawn_only_with_its_top_strictly_inside_the_page();
    void a_text_is_drawn_only_while_it_overlaps_the_widened_band_data();
    void a_text_is_drawn_only_while_it_overlaps_the_widened_band();

    void nothing_moves_before_the_first_paint();
    void the_first_paint_starts_the_roll_below_the_bottom_edge();
    void the_position_follows_the_elapsed_time_not_the_ticks_data();
    void the_position_follows_the_elapsed_time_not_the_ticks();
    void the_roll_stops_past_the_line_below_the_middle_and_shows_the_button();
    void the_button_returns_to_the_title();
    void esc_or_a_click_after_the_first_seconds_skips_to_the_return_button_data();
    void esc_or_a_click_after_the_first_seconds_skips_to_the_return_button();
    void nothing_skips_before_the_first_paint();

    void a_missing_or_undecodable_background_gives_the_plain_fill_data();
    void a_missing_or_undecodable_background_gives_the_plain_fill();
    void a_background_picture_is_darkened();

private:
    // Owned per test: init() creates the directory and cleanup() deletes it with its files, so a
    // picture written by one test cannot reach the next.
    std::unique_ptr<QTemporaryDir> media;
};

void TestEndingScreen::init()
{
    media = std::make_unique<QTemporaryDir>();
    // This has to come before a page is constructed, so that the files a test writes through
    // resource_path() are the ones the page looks for.
    override_resource_directory(media->path());
}

void TestEndingScreen::cleanup()
{
    // The override goes first, so that the resource path no longer names the directory when
    // media.reset() removes it from disk.
    override_resource_directory(QString());
    media.reset();
}

void TestEndingScreen::the_roll_is_built_in_order_data()
{
    QTest::addColumn<QStringList>("subsidiaries");
    QTest::addColumn<int>("buildings");
    QTest::addColumn<Money>("assets");
    QTest::addColumn<QString>("assets_text");
    QTest::newRow("no subsidiaries") << QStringList() << 42 << Money(1'234'567'890)
                                     << u"1,234,567,890"_s;
    QTest::newRow("two subsidiaries")
        << QStringList{u"Velk電力"_s, u"大和重工業"_s} << 7 << Money(999) << u"999"_s;
    // The minus sign comes after the dollar sign: the row reads "$-25,000", since expected_roll
    // puts "$" in front of the formatted number.
    QTest::newRow("bankrupt") << QStringList() << 0 << Money(-25'000) << u"-25,000"_s;
}

void TestEndingScreen::the_roll_is_built_in_order()
{
    QFETCH(QStringList, subsidiaries);
    QFETCH(int, buildings);
    QFETCH(Money, assets);
    QFETCH(QString, assets_text);
    CreditsFacts facts = sample_facts(subsidiaries);
    facts.building_count = buildings;
    facts.total_assets = assets;
    QCOMPARE(described(build_credits_data(facts)),
             expected_roll(subsidiaries, buildings, assets_text));
}

void TestEndingScreen::the_page_copies_the_values_of_the_game_at_construction()
{
    // A fixed seed keeps the companies the same on each run.
    Random random(7);
    auto player = std::make_unique<Company>(u"株式会社Velk (倒産)"_s, u"#2196f3"_s, random, true);
    player->total_assets = 5'000'000;
    auto child = std::make_unique<Company>(u"Velk電力"_s, u"#4caf50"_s, random);
    // The page receives raw pointers to companies that this test owns. It must read all it needs
    // inside the constructor, since both companies are gone before the roll is examined.
    EndingScreen page(u"GAME OVER"_s, u"倒産しました。\n再挑戦しよう"_s, player.get(), 0,
                      {child.get()});
    // The companies die with their game page; the roll keeps what it was told.
    player->name = u"renamed"_s;
    player.reset();
    child.reset();

    const QStringList rows = described(page.credits_data());
    QVERIFY(rows.contains(text_row(u"header"_s, u"【株式会社Velk (倒産) 最終成績】"_s, 32,
                                   u"#81d4fa"_s)));
    QVERIFY(rows.contains(text_row(u"text"_s, u"総資産: $5,000,000"_s, 24, u"#a5d6a7"_s)));
    QVERIFY(rows.contains(text_row(u"text"_s, u"所有物件数: 0 件"_s, 24, u"#a5d6a7"_s)));
    QVERIFY(rows.contains(text_row(u"text"_s, u"子会社数: 1 社"_s, 24, u"#a5d6a7"_s)));
    QVERIFY(rows.contains(text_row(u"text"_s, u"Velk電力"_s, 20, u"#c8e6c9"_s)));
    // Index 2 is the message, after the title at 0 and a spacing at 1. The line break stays inside
    // one item and does not split it in two.
    QCOMPARE(page.credits_data()[2].text, u"倒産しました。\n再挑戦しよう"_s);
    QCOMPARE(page.size(), QSize(1600, 900));
}

void TestEndingScreen::without_logo_files_three_dashed_placeholder_boxes_stand_centred_data()
{
    QTest::addColumn<bool>("broken_files");
    QTest::newRow("no files") << false;
    QTest::newRow("files that are not pictures") << true;
}

void TestEndingScreen::without_logo_files_three_dashed_placeholder_boxes_stand_centred()
{
    QFETCH(bool, broken_files);
    if (broken_files) {
        // Files that exist but cannot be decoded must end up the same as absent ones. They are
        // written before the page is built, because the items already hold their pixmaps when the
        // page is constructed.
        for (const QString& name :
             {u"logo_velk40.png"_s, u"logo_tesk.png"_s, u"logo_vorra.png"_s}) {
            QFile file(resource_path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("garbage");
        }
    }
    HandClockEnding page(sample_facts());
    CreditsLayouter layouter;
    // The layout is computed directly, without a paint, so the boxes can be checked at a scroll
    // position of 0.
    const CreditsLayout at_zero = layouter.layout(page.credits_data(), QSize(1600, 900), 0);
    QStringList texts;
    for (const PlacedCredit& entry : at_zero.items) {
        const CreditItem& item = page.credits_data()[entry.index];
        if (item.type != Type::Logo)
            continue;
        QVERIFY(item.pixmap_obj.isNull());
        QVERIFY(entry.placeholder);
        QCOMPARE(entry.rect.size(), QSize(200, 100));
        // Centred on the page: (1600 - 200) / 2 = 700.
        QCOMPARE(entry.rect.x(), 700);
        texts << item.text;
    }
    // Comparing the collected texts also proves that the loop met three logos, in roll order. With
    // no logos the checks above would pass without having run.
    QCOMPARE(texts,
             (QStringList{u"[ Velk-40 LOGO ]"_s, u"[ Halvenmark LOGO ]"_s, u"[ Vorra LOGO ]"_s}));
}

void TestEndingScreen::a_logo_file_is_scaled_to_the_item_height_and_centred()
{
    // Twice as wide as high. Scaled to the item height of 100 with its proportions kept, it
    // becomes 200 by 100.
    QImage logo(300, 150, QImage::Format_ARGB32);
    logo.fill(Qt::yellow);
    QVERIFY(logo.save(resource_path(u"logo_tesk.png"_s)));
    HandClockEnding page(sample_facts());
    CreditsLayouter layouter;
    // The odd width checks the rounding: (1601 - 200) / 2 is 700.5, and the picture has to stand
    // at 700.
    const CreditsLayout at_zero = layouter.layout(page.credits_data(), QSize(1601, 900), 0);
    int pictures = 0;
    for (const PlacedCredit& entry : at_zero.items) {
        const CreditItem& item = page.credits_data()[entry.index];
        if (item.type != Type::Logo)
            continue;
        if (item.image == u"logo_tesk.png"_s) {
            ++pictures;
            QCOMPARE(item.pixmap_obj.size(), QSize(200, 100));
            QVERIFY(!entry.placeholder);
            QCOMPARE(entry.rect, QRect(700, entry.rect.y(), 200, 100));
        } else {
            QVERIFY(entry.placeholder);
        }
    }
    // Makes sure that the picture branch ran, and for one item only. Otherwise a changed file name
    // would leave the size checks silently unused.
    QCOMPARE(pictures, 1);
}

void TestEndingScreen::the_content_height_adds_every_item_and_its_gap()
{
    const std::vector<CreditItem> items = build_credits_data(sample_facts({u"Velk電力"_s}));
    CreditsLayouter layouter;
    // The fraction serves the last check, where 250.5 has to become 250. The content height must
    // not depend on the scroll position.
    const CreditsLayout layout = layouter.layout(items, QSize(1600, 900), 250.5);
    int expected = 0;
    int logos = 0;
    for (const CreditItem& item : items) {
        // Spacing counts with its bare height, a logo with 20 added and a text with 15 added. A
        // spacing of 40 therefore adds 40, and a logo of height 100 adds 120.
        if (item.type == Type::Spacing)
            expected += item.height;
        if (item.type == Type::Logo) {
            expected += item.height + 20;
            ++logos;
        }
    }
    // Text heights depend on the installed font, so they are taken from the placed rectangles. The
    // sum also requires texts outside the page to be placed, as leaving them out would make the
    // expected height too small.
    for (const PlacedCredit& entry : layout.items) {
        if (items[entry.index].is_text()) {
            QVERIFY(entry.rect.height() > 0);
            expected += entry.rect.height() + 15;
        }
    }
    QCOMPARE(logos, 3);
    QCOMPARE(layout.content_height, expected);
    // The roll's first item sits at the truncated scroll position.
    QCOMPARE(layout.items.front().rect.y(), 250);
}

void TestEndingScreen::a_line_break_or_a_long_text_makes_a_taller_item()
{
    CreditsFacts one_line = sample_facts();
    CreditsFacts two_lines = sample_facts();
    two_lines.message = u"おめでとう\n次の挑戦へ"_s;
    CreditsFacts long_text = sample_facts();
    long_text.message = QString(200, u'長');
    const auto height_of_message = [&](const CreditsFacts& facts, int width) {
        const auto items = build_credits_data(facts);
        // Item 2 is the message. The layout is a temporary, so the height is read within the same
        // expression, before the reference from placed_at() would dangle.
        return placed_at(CreditsLayouter().layout(items, QSize(width, 900), 0), 2).rect.height();
    };
    const int single = height_of_message(one_line, 1600);
    const int two = height_of_message(two_lines, 1600);
    // The bounds leave room for fonts whose line spacing differs from a single line's height. With
    // a single height of 30, two lines must take more than 45 and at most 60.
    QVERIFY2(two > single * 3 / 2 && two <= 2 * single, qPrintable(QString::number(two)));
    QVERIFY(height_of_message(long_text, 1600) > single * 3 / 2);
    // The same 200 characters need more lines on a narrow page, which shows that wrapping follows
    // the page width and not a fixed limit.
    QVERIFY(height_of_message(long_text, 400) > height_of_message(long_text, 1600));
}

// With a logo 100 high on a page 900 high, the rows put the limits at -100 and 900, both excluded.
// At -99 one row of pixels is still visible and at 899 the first one is, so both are drawn.
void TestEndingScreen::a_logo_is_drawn_only_with_its_top_strictly_inside_the_page_data()
{
    QTest::addColumn<int>("logo_top");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("fully above") << -100 << false;
    QTest::newRow("one pixel showing") << -99 << true;
    QTest::newRow("at the top") << 0 << true;
    QTest::newRow("last row") << 899 << true;
    QTest::newRow("below the page") << 900 << false;
}

void TestEndingScreen::a_logo_is_drawn_only_with_its_top_strictly_inside_the_page()
{
    QFETCH(int, logo_top);
    QFETCH(bool, drawn);
    const std::vector<CreditItem> items = build_credits_data(sample_facts());
    const size_t logo = first_index_of(items, Type::Logo);
    CreditsLayouter layouter;
    const double offset = offset_of(layouter.layout(items, QSize(1600, 900), 0), logo);
    // Scrolling by the difference moves the logo to the wanted top. If it stands at 3000 with
    // scroll 0, a top of -99 needs a scroll position of -3099.
    const CreditsLayout layout = layouter.layout(items, QSize(1600, 900), logo_top - offset);
    QCOMPARE(placed_at(layout, logo).rect.y(), logo_top);
    QCOMPARE(placed_at(layout, logo).drawn, drawn);
}

// Texts get a margin of 50 pixels above and below the page, with both limits excluded. On a page
// 900 high, a text is drawn while its bottom is greater than -50 and its top is less than 950.
void TestEndingScreen::a_text_is_drawn_only_while_it_overlaps_the_widened_band_data()
{
    QTest::addColumn<bool>("from_above");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("drawn");
    // from_above: the text's bottom `distance` pixels below the page top;
    // otherwise its top `distance` pixels below the page bottom.
    QTest::newRow("bottom at -50") << true << -50 << false;
    QTest::newRow("bottom at -49") << true << -49 << true;
    QTest::newRow("top at height + 49") << false << 49 << true;
    QTest::newRow("top at height + 50") << false << 50 << false;
}

void TestEndingScreen::a_text_is_drawn_only_while_it_overlaps_the_widened_band()
{
    QFETCH(bool, from_above);
    QFETCH(int, distance);
    QFETCH(bool, drawn);
    const std::vector<CreditItem> items = build_credits_data(sample_facts());
    CreditsLayouter layouter;
    const size_t first = 0;
    // The title's height depends on the font, so it is measured first and then used to place the
    // bottom edge exactly.
    const int th = placed_at(layouter.layout(items, QSize(1600, 900), 0), first).rect.height();
    // From above, the top is chosen so that the bottom lands on `distance`: a height of 80 and a
    // distance of -49 give a top of -129. Otherwise a distance of 49 gives 949. The first item
    // starts at the scroll position, so no offset is needed.
    const int top = from_above ? distance - th : 900 + distance;
    const CreditsLayout layout = layouter.layout(items, QSize(1600, 900), top);
    QCOMPARE(placed_at(layout, first).rect.y(), top);
    QCOMPARE(placed_at(layout, first).drawn, drawn);
}

void TestEndingScreen::nothing_moves_before_the_first_paint()
{
    HandClockEnding page(sample_facts());
    // Neither a clock far ahead nor many ticks may move the roll while the page has not been
    // painted and its start position is unknown.
    page.now = 1'000'000;
    for (int i = 0; i < 100; ++i)
        page.update_scroll();
    QVERIFY(!page.initialized());
    QCOMPARE(page.scroll_y(), 0.0);
    QCOMPARE(page.content_height(), 0);
    QVERIFY(page.rolling());
    QVERIFY(page.btn_close()->isHidden());
}

void TestEndingScreen::the_first_paint_starts_the_roll_below_the_bottom_edge()
{
    HandClockEnding page(sample_facts());
    page.resize(1600, 900);
    QImage canvas(page.size(), QImage::Format_ARGB32_Premultiplied);
    // Rendering into an image triggers the paint that measures the content and sets the start
    // position, without showing a window.
    page.render(&canvas);
    QVERIFY(page.initialized());
    // The start position is the page height, so the first item begins just below the visible area.
    QCOMPARE(page.initial_y(), 900);
    QCOMPARE(page.scroll_y(), 900.0);
    QVERIFY(page.content_height() > 900);
    QCOMPARE(page.content_height(), page.current_layout().content_height);
}

void TestEndingScreen::the_position_follows_the_elapsed_time_not_the_ticks_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("scroll");
    // The roll climbs 0.06 pixels per millisecond from 900. After 1000 ms it stands at 900 - 60 =
    // 840, after 5000 ms at 600, and after 25 ms at 898.5, so the fraction is kept. Fifty ticks at
    // the same time change nothing.
    QTest::newRow("start") << qint64(0) << 1 << 900.0;
    QTest::newRow("one second") << qint64(1000) << 1 << 840.0;
    QTest::newRow("many ticks, same time") << qint64(1000) << 50 << 840.0;
    QTest::newRow("a stall of five seconds") << qint64(5000) << 1 << 600.0;
    QTest::newRow("fraction of a pixel") << qint64(25) << 1 << 898.5;
}

void TestEndingScreen::the_position_follows_the_elapsed_time_not_the_ticks()
{
    QFETCH(qint64, elapsed);
    QFETCH(int, ticks);
    QFETCH(double, scroll);
    HandClockEnding page(sample_facts());
    QImage canvas(page.size(), QImage::Format_ARGB32_Premultiplied);
    // The paint comes before the clock moves, since update_scroll() leaves an unpainted page where
    // it is.
    page.render(&canvas);
    page.now = elapsed;
    for (int i = 0; i < ticks; ++i)
        page.update_scroll();
    QCOMPARE(page.scroll_y(), scroll);
}

void TestEndingScreen::the_roll_stops_past_the_line_below_the_middle_and_shows_the_button()
{
    HandClockEnding page(sample_facts());
    QImage canvas(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&canvas);
    const int content = page.content_height();
    // The roll's bottom (900 - 0.06 t + content) must pass below 900 / 2 + 50 = 500.
    const double stop_ms = (400.0 + content) / 0.06;
    // One whole millisecond on either side, about 0.06 pixels, keeps the rounding of the division
    // from deciding the result.
    page.now = qint64(std::floor(stop_ms)) - 1;
    page.update_scroll();
    QVERIFY(page.rolling());
    QVERIFY(page.btn_close()->isHidden());

    page.now = qint64(std::ceil(stop_ms)) + 1;
    page.update_scroll();
    QVERIFY(!page.rolling());
    QVERIFY(!page.btn_close()->isHidden());
    // Centred for the page width, (1600 - 300) / 2 = 650, with the top 150 pixels above the bottom
    // edge.
    QCOMPARE(page.btn_close()->geometry(), QRect(650, 750, 300, 70));
    QCOMPARE(page.btn_close()->text(), u"タイトルへ戻る"_s);

    // Later resizes leave the button where it was put.
    page.resize(1000, 700);
    page.update_scroll();
    QCOMPARE(page.btn_close()->pos(), QPoint(650, 750));
}

void TestEndingScreen::the_button_returns_to_the_title()
{
    HandClockEnding page(sample_facts());
    QSignalSpy spy(&page, &EndingScreen::title_requested);
    // click() works on a hidden button as long as it is enabled, so the roll need not finish
    // first.
    page.btn_close()->click();
    QCOMPARE(spy.count(), 1);
}

void TestEndingScreen::esc_or_a_click_after_the_first_seconds_skips_to_the_return_button_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<qint64>("after_ms");
    QTest::addColumn<bool>("skipped");

    // The limit is inclusive: 2000 ms is enough and 1999 ms is not. The right click and the space
    // key come late enough, so there the kind of input decides.
    QTest::newRow("esc after two seconds") << u"esc"_s << qint64(2000) << true;
    QTest::newRow("a click after five seconds") << u"click"_s << qint64(5000) << true;
    QTest::newRow("esc in the first seconds") << u"esc"_s << qint64(1999) << false;
    QTest::newRow("a click in the first second") << u"click"_s << qint64(1000) << false;
    QTest::newRow("a right click") << u"right click"_s << qint64(5000) << false;
    QTest::newRow("another key") << u"space"_s << qint64(5000) << false;
}

void TestEndingScreen::esc_or_a_click_after_the_first_seconds_skips_to_the_return_button()
{
    QFETCH(QString, input);
    QFETCH(qint64, after_ms);
    QFETCH(bool, skipped);

    HandClockEnding page(sample_facts());
    QImage canvas(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&canvas);
    page.now = after_ms;
    // Brings the roll to the position for that time before the input arrives, as a timer tick
    // would.
    page.update_scroll();
    // The last branch takes any other input name and sends a right click, so a new kind of input
    // in the table needs its own branch.
    if (input == u"esc"_s)
        QTest::keyClick(&page, Qt::Key_Escape);
    else if (input == u"space"_s)
        QTest::keyClick(&page, Qt::Key_Space);
    else if (input == u"click"_s)
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(100, 100));
    else
        QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(100, 100));

    QCOMPARE(page.rolling(), !skipped);
    QCOMPARE(page.btn_close()->isHidden(), !skipped);
    // The remaining checks describe the stopped roll, which the rejected inputs never reach.
    if (!skipped)
        return;
    // Where the roll would have stopped by itself: just past the line 50 below the middle.
    const double bottom = page.scroll_y() + page.content_height();
    QVERIFY(bottom < 500);
    QVERIFY(bottom > 500 - 1);
    QCOMPARE(page.btn_close()->geometry(), QRect(650, 750, 300, 70));

    QSignalSpy spy(&page, &EndingScreen::title_requested);
    page.btn_close()->click();
    QCOMPARE(spy.count(), 1);
}

void TestEndingScreen::nothing_skips_before_the_first_paint()
{
    HandClockEnding page(sample_facts());
    // Far beyond the two seconds that a skip needs, so the missing paint alone is what holds it
    // back.
    page.now = 60'000;
    page.skip_to_end();
    QVERIFY(page.rolling());
    QVERIFY(page.btn_close()->isHidden());
    QCOMPARE(page.scroll_y(), 0.0);
}

void TestEndingScreen::a_missing_or_undecodable_background_gives_the_plain_fill_data()
{
    QTest::addColumn<bool>("broken_file");
    QTest::newRow("missing") << false;
    QTest::newRow("not a picture") << true;
}

void TestEndingScreen::a_missing_or_undecodable_background_gives_the_plain_fill()
{
    QFETCH(bool, broken_file);
    if (broken_file) {
        // Written before the page is constructed, because has_background() is asked right
        // afterwards, before anything is painted.
        QFile file(resource_path(u"credits_bg.png"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    HandClockEnding page(sample_facts());
    QVERIFY(!page.has_background());
    const QImage shot = page.grab().toImage();
    // A point near the top left corner shows the bare background: on the first paint the roll
    // still starts below the bottom edge.
    QCOMPARE(shot.pixelColor(3, 3), QColor(u"#263238"_s));
}

void TestEndingScreen::a_background_picture_is_darkened()
{
    QImage picture(320, 180, QImage::Format_RGB32);
    // White makes the darkening measurable, since each channel starts at its highest value.
    picture.fill(Qt::white);
    QVERIFY(picture.save(resource_path(u"credits_bg.png"_s)));
    HandClockEnding page(sample_facts());
    QVERIFY(page.has_background());
    const QImage shot = page.grab().toImage();
    // White under black of alpha 180: 255 * 75 / 255 = 75, give or take rounding.
    const QColor pixel = shot.pixelColor(3, 3);
    QVERIFY2(std::abs(pixel.red() - 75) <= 1, qPrintable(pixel.name()));
    // Equal channels show that the layer over the picture is neutral and does not tint it.
    QCOMPARE(pixel.red(), pixel.green());
    QCOMPARE(pixel.red(), pixel.blue());
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestEndingScreen)
#include "test_ending_screen.moc"
