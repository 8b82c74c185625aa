/*
 * Drives the title page the way a player would and checks what comes out of it: the name and
 * starting cash it emits, the volume it hands to the music, where the volume box sits and how the
 * background is painted. Before a test runs, resources are pointed at a new temporary directory
 * and a new recording music is made; both are taken away afterwards. Tests that need a background
 * save title_bg.png into that directory first and build the page second, because the page looks
 * for the picture there. Results are read from signal spies, from the recorded volume and from
 * grabbed images of the page.
 */
#include "model/company.h"
#include "model/resource_path.h"
#include "recording_music.h"
#include "ui/widgets/cover_background.h"
#include "ui/widgets/outlined_label.h"
#include "ui/pages/title_screen.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test pairs a slot with the one of the same name ending in _data: that one fills a table, and
// the test then runs once for each row, with init and cleanup around each run.
class TestTitleScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void the_difficulties_are_listed_in_order_with_the_second_chosen();
    void pressing_start_untouched_emits_the_default_name_and_two_million();
    void each_difficulty_emits_its_starting_cash_data();
    void each_difficulty_emits_its_starting_cash();
    void the_name_is_passed_on_as_typed_up_to_forty_characters_data();
    void the_name_is_passed_on_as_typed_up_to_forty_characters();
    void typing_into_a_full_name_changes_nothing_data();
    void typing_into_a_full_name_changes_nothing();
    void the_quit_button_emits_quit();

    void the_slider_sets_the_volume_to_a_hundredth_of_its_value_data();
    void the_slider_sets_the_volume_to_a_hundredth_of_its_value();
    void building_a_page_reads_the_volume_without_changing_it();
    void the_next_title_page_starts_at_the_volume_set_on_this_one();

    void the_volume_box_keeps_a_twenty_pixel_gap_on_resize_data();
    void the_volume_box_keeps_a_twenty_pixel_gap_on_resize();

    void a_missing_or_undecodable_background_gives_the_plain_fill_data();
    void a_missing_or_undecodable_background_gives_the_plain_fill();
    void a_background_picture_covers_the_page();
    void a_preloaded_picture_paints_the_page_as_one_read_on_the_spot();
    void a_page_hidden_under_a_game_paints_its_picture_again_when_shown();
    void the_white_form_labels_stay_readable_on_a_bright_page_data();
    void the_white_form_labels_stay_readable_on_a_bright_page();
    void the_cover_is_centred_and_cut_equally_data();
    void the_cover_is_centred_and_cut_equally();

private:
    // Owns the directory the resource path points to. Destroying it deletes the pictures a test
    // has saved there.
    std::unique_ptr<QTemporaryDir> media;
    // The pages work on this object itself, so it has to outlive them. They are locals of the
    // tests and are gone before cleanup runs.
    std::unique_ptr<RecordingMusic> music;
};

// The override has to be in place before a page is built, or the page would look for its picture
// outside the temporary directory.
void TestTitleScreen::init()
{
    media = std::make_unique<QTemporaryDir>();
    override_resource_directory(media->path());
    music = std::make_unique<RecordingMusic>();
}

// Undoes init in the opposite order. The override is replaced before the directory is deleted, so
// the resource path is not left naming a directory that is gone.
void TestTitleScreen::cleanup()
{
    music.reset();
    override_resource_directory(QString());
    media.reset();
}

void TestTitleScreen::the_difficulties_are_listed_in_order_with_the_second_chosen()
{
    TitleScreen title(*music);
    // The whole list is compared, so order counts as well as wording. The same texts select the
    // entries in the starting cash test, and a changed label has to be changed there too.
    const QStringList expected = {u"簡単 (資金: $10M)"_s, u"普通 (資金: $2M)"_s,
                                  u"難しい (資金: $1M)"_s, u"修羅場 (資金: $200k)"_s};
    QStringList listed;
    for (int i = 0; i < title.combo_diff()->count(); ++i)
        listed << title.combo_diff()->itemText(i);
    QCOMPARE(listed, expected);
    QCOMPARE(title.combo_diff()->currentText(), u"普通 (資金: $2M)"_s);
    QCOMPARE(title.input_name()->text(), u"株式会社Velk"_s);
}

void TestTitleScreen::pressing_start_untouched_emits_the_default_name_and_two_million()
{
    TitleScreen title(*music);
    QSignalSpy spy(&title, &TitleScreen::start_requested);
    // The button is found by its caption. If the caption changes, the pointer stays null and the
    // check below stops the test before the click.
    QPushButton* start = nullptr;
    for (QPushButton* button : title.findChildren<QPushButton*>()) {
        if (button->text() == u"ゲーム開始"_s)
            start = button;
    }
    QVERIFY(start);
    start->click();
    QCOMPARE(spy.count(), 1);
    // The first index picks the emission, the second the argument: argument 0 is the name,
    // argument 1 the starting cash.
    QCOMPARE(spy.at(0).at(0).toString(), u"株式会社Velk"_s);
    QCOMPARE(spy.at(0).at(1).value<Money>(), Money(2'000'000));
}

void TestTitleScreen::each_difficulty_emits_its_starting_cash_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<Money>("cash");
    QTest::newRow("easy") << u"簡単 (資金: $10M)"_s << Money(10'000'000);
    QTest::newRow("normal") << u"普通 (資金: $2M)"_s << Money(2'000'000);
    QTest::newRow("hard") << u"難しい (資金: $1M)"_s << Money(1'000'000);
    QTest::newRow("carnage") << u"修羅場 (資金: $200k)"_s << Money(200'000);
}

void TestTitleScreen::each_difficulty_emits_its_starting_cash()
{
    QFETCH(QString, choice);
    QFETCH(Money, cash);
    TitleScreen title(*music);
    QSignalSpy spy(&title, &TitleScreen::start_requested);
    // On a combo box that cannot be edited, a text matching no entry changes nothing. A mistyped
    // row would then leave the second difficulty chosen and show up as 2'000'000.
    title.combo_diff()->setCurrentText(choice);
    title.on_start();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<Money>(), cash);
}

void TestTitleScreen::the_name_is_passed_on_as_typed_up_to_forty_characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces kept") << u"  Acme  "_s << u"  Acme  "_s;
    QTest::newRow("markup is just text") << u"<b>Acme</b> & %1"_s << u"<b>Acme</b> & %1"_s;
    // Four characters and MAX_NAME_LENGTH - 4 repeats make exactly the limit, so this name passes
    // uncut and one more character is dropped from the end.
    const QString longest = u"株式会社"_s + QString(Company::MAX_NAME_LENGTH - 4, u'名');
    QTest::newRow("the longest name") << longest << longest;
    QTest::newRow("one character more") << longest + u"X"_s << longest;
    QTest::newRow("a pasted megabyte") << QString(1'000'000, u'名') << QString(Company::MAX_NAME_LENGTH, u'名');
    // Counted and cut by whole characters: an emoji is never split into a lone half.
    const QString thirty_nine = longest.left(Company::MAX_NAME_LENGTH - 1);
    // This is forty characters to a reader but 41 QChars, since the emoji takes two. A limit
    // counted in QChars would cut it in half.
    QTest::newRow("an emoji as the fortieth character") << thirty_nine + u"😀"_s << thirty_nine + u"😀"_s;
    QTest::newRow("two emoji across the bound") << thirty_nine + u"😀😀"_s << thirty_nine + u"😀"_s;
    QTest::newRow("41 emoji") << u"😀"_s.repeated(41) << u"😀"_s.repeated(40);
    // A flag is a pair of code points and fills four QChars, yet counts as one character: the
    // forty that are kept are 160 QChars long.
    QTest::newRow("41 flags") << u"🇯🇵"_s.repeated(41) << u"🇯🇵"_s.repeated(40);
    // Several people joined by zero-width joiners form one visible character, so the whole
    // sequence takes the fortieth place.
    QTest::newRow("a family emoji stays whole") << thirty_nine + u"👨‍👩‍👧"_s << thirty_nine + u"👨‍👩‍👧"_s;
    // The escape, the tab and the newline go, while the printable rest of the escape sequence,
    // [31m, stays in the name.
    QTest::newRow("control characters dropped") << u"A\x1b[31mc\tme\n"_s << u"A[31mcme"_s;
}

void TestTitleScreen::the_name_is_passed_on_as_typed_up_to_forty_characters()
{
    QFETCH(QString, typed);
    TitleScreen title(*music);
    QSignalSpy spy(&title, &TitleScreen::start_requested);
    title.input_name()->setText(typed);
    title.on_start();
    QCOMPARE(spy.count(), 1);
    // QTEST compares with the named column of the current row, which is why the expected name is
    // not fetched above.
    QTEST(spy.at(0).at(0).toString(), "name");
}

void TestTitleScreen::typing_into_a_full_name_changes_nothing_data()
{
    // Counts the whole characters in front of the insertion point, not QChars.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("at");
    QTest::newRow("a letter at the end") << u"X"_s << Company::MAX_NAME_LENGTH;
    QTest::newRow("an emoji in the middle") << u"😀"_s << 10;
    // A high surrogate without its partner, as it would arrive if an emoji were delivered one
    // QChar at a time.
    QTest::newRow("an emoji's first half alone") << QString(QChar(0xd83d)) << 10;
}

void TestTitleScreen::typing_into_a_full_name_changes_nothing()
{
    QFETCH(QString, typed);
    QFETCH(int, at);
    TitleScreen title(*music);
    // One emoji and 39 letters are forty characters, but 41 QChars.
    const QString full = u"😀"_s + QString(Company::MAX_NAME_LENGTH - 1, u'名');
    title.input_name()->setText(full);
    // Cursor positions count QChars, and the leading emoji takes two of them, hence the one added:
    // 10 characters become position 11, and 40 become 41, the very end.
    title.input_name()->setCursorPosition(at + 1);
    // Goes in at the cursor as typing does, where setText would replace the whole text.
    title.input_name()->insert(typed);
    QCOMPARE(title.input_name()->text(), full);
    // One letter fewer makes room again.
    title.input_name()->setText(full.chopped(1));
    // Position 2 is just behind the leading emoji. The text now has 39 characters, so one more
    // fits.
    title.input_name()->setCursorPosition(2);
    title.input_name()->insert(u"😀"_s);
    QCOMPARE(title.input_name()->text(), u"😀😀"_s + QString(Company::MAX_NAME_LENGTH - 2, u'名'));
    // Two emoji of two QChars each lie before the cursor. It has to stay behind the inserted one
    // and not jump to the end of the text.
    QCOMPARE(title.input_name()->cursorPosition(), 4);
}

void TestTitleScreen::the_quit_button_emits_quit()
{
    TitleScreen title(*music);
    QSignalSpy quit(&title, &TitleScreen::quit_requested);
    QSignalSpy start(&title, &TitleScreen::start_requested);
    // A button that is missing or does nothing leaves the count at 0, and a second one with the
    // same caption would raise it above 1.
    for (QPushButton* button : title.findChildren<QPushButton*>()) {
        if (button->text() == u"アプリを終了"_s)
            button->click();
    }
    QCOMPARE(quit.count(), 1);
    QCOMPARE(start.count(), 0);
}

void TestTitleScreen::the_slider_sets_the_volume_to_a_hundredth_of_its_value_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("volume");
    QTest::newRow("silent") << 0 << 0.0;
    QTest::newRow("full") << 100 << 1.0;
    QTest::newRow("one step") << 1 << 0.01;
    QTest::newRow("29") << 29 << 0.29;
    QTest::newRow("73") << 73 << 0.73;
}

void TestTitleScreen::the_slider_sets_the_volume_to_a_hundredth_of_its_value()
{
    QFETCH(int, value);
    QFETCH(double, volume);
    TitleScreen title(*music);
    QCOMPARE(title.slider_vol()->minimum(), 0);
    QCOMPARE(title.slider_vol()->maximum(), 100);
    title.slider_vol()->setValue(value);
    // A slider signals only a real change of value. It starts at 50 with a fresh recording music,
    // so a row of 50 would record no volume at all.
    QCOMPARE(music->volume_sets, 1);
    QCOMPARE(music->volume, volume);
}

void TestTitleScreen::building_a_page_reads_the_volume_without_changing_it()
{
    // Lies between two slider steps: 37.4 is shown as 37. A page that wrote its slider position
    // back while being built would turn 0.374 into 0.37.
    music->volume = 0.374;
    TitleScreen title(*music);
    QCOMPARE(title.slider_vol()->value(), 37);
    QCOMPARE(music->volume_sets, 0);
    QCOMPARE(music->volume, 0.374);
}

void TestTitleScreen::the_next_title_page_starts_at_the_volume_set_on_this_one()
{
    {
        // The inner scope destroys this page before the next one is built, so the two share the
        // music but never exist together.
        TitleScreen first(*music);
        QCOMPARE(first.slider_vol()->value(), 50);
        first.slider_vol()->setValue(29);
    }
    TitleScreen next(*music);
    // In doubles 0.29 * 100 comes out just under 29, so cutting off the fraction would put the
    // slider at 28. The page has to round.
    QCOMPARE(next.slider_vol()->value(), 29);
}

void TestTitleScreen::the_volume_box_keeps_a_twenty_pixel_gap_on_resize_data()
{
    QTest::addColumn<QSize>("page");
    QTest::newRow("full hd") << QSize(1920, 1080);
    QTest::newRow("smaller") << QSize(1000, 800);
    QTest::newRow("odd") << QSize(1601, 901);
}

void TestTitleScreen::the_volume_box_keeps_a_twenty_pixel_gap_on_resize()
{
    QFETCH(QSize, page);
    TitleScreen title(*music);
    // The page is first laid out and shown at another size, so that the box has to move when the
    // size under test arrives.
    title.resize(1200, 800);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    title.resize(page);
    QCOMPARE(title.size(), page);
    QCOMPARE(title.vol_container()->size(), QSize(300, 60));
    const QRect box = title.vol_container()->geometry();
    // Adds the width to x because QRect::right() is one pixel less. On a 1920 x 1080 page the box
    // starts at 1600, 1000 and ends at 1900, 1060.
    QCOMPARE(page.width() - (box.x() + box.width()), 20);
    QCOMPARE(page.height() - (box.y() + box.height()), 20);
}

void TestTitleScreen::a_missing_or_undecodable_background_gives_the_plain_fill_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("this is not a PNG file") << true;
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The data stops right after the chunk name, before any picture size.
    QTest::newRow("truncated png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
}

void TestTitleScreen::a_missing_or_undecodable_background_gives_the_plain_fill()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    // Tells a missing file from one with bad content. Leaving this block destroys the QFile, which
    // flushes and closes it before the page reads it.
    if (present) {
        QFile file(resource_path(u"title_bg.png"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TitleScreen title(*music);
    title.resize(1200, 800);
    QVERIFY(!title.has_background());
    const QImage shot = title.grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(u"#f0f2f5"_s));
    // Column 1199 is the last of a page 1200 wide, so the fill has to reach the very edge.
    QCOMPARE(shot.pixelColor(1199, 400), QColor(u"#f0f2f5"_s));
}

void TestTitleScreen::a_preloaded_picture_paints_the_page_as_one_read_on_the_spot()
{
    // Colours and transparency that a different decoding or conversion would change.
    QImage picture(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y, (x * y) % 256, 55 + (x + y) % 200));
    }
    const QString path = resource_path(u"title_bg.png"_s);
    QVERIFY(picture.save(path));
    // Builds a new page for each shot, so the picture is fetched anew and not taken over from the
    // page before.
    auto shot = [this] {
        TitleScreen title(*music);
        title.resize(900, 700);
        return title.grab().toImage();
    };
    shot(); // the first page of the run also loads the fonts it shows
    const QImage read_on_the_spot = shot();
    // Has to be given the same path the page will ask for.
    CoverBackground::preload(path);
    QCOMPARE(shot(), read_on_the_spot);
    // The preloaded picture serves one page; the next one reads the file again.
    QCOMPARE(shot(), read_on_the_spot);
}

void TestTitleScreen::a_page_hidden_under_a_game_paints_its_picture_again_when_shown()
{
    QImage picture(320, 180, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, (y * 3) % 256, (x + y) % 256));
    }
    QVERIFY(picture.save(resource_path(u"title_bg.png"_s)));
    TitleScreen title(*music);
    title.resize(900, 700);
    title.show();
    const QImage before = title.grab().toImage();
    // Hidden, the page lets go of its picture; shown again at another size and back, it
    // composes the page from the file once more.
    title.hide();
    // Letting go of the pixels must not make the page forget that it has a picture.
    QVERIFY(title.has_background());
    title.show();
    title.resize(800, 600);
    // The grab forces a painting at 800 x 600 and its image is thrown away. The last shot
    // therefore cannot simply reuse what was composed for 900 x 700.
    title.grab();
    title.resize(900, 700);
    QCOMPARE(title.grab().toImage(), before);
}

void TestTitleScreen::the_white_form_labels_stay_readable_on_a_bright_page_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << u"会社名:"_s;
    QTest::newRow("difficulty") << u"難易度:"_s;
}

// White words on the plain fill, or on the sky of the picture, would all but vanish; the
// outline draws dark pixels around white ones.
void TestTitleScreen::the_white_form_labels_stay_readable_on_a_bright_page()
{
    QFETCH(QString, text);
    TitleScreen title(*music);
    title.resize(1366, 768);
    QLabel* label = nullptr;
    for (QLabel* candidate : title.findChildren<QLabel*>()) {
        if (candidate->text() == text)
            label = candidate;
    }
    QVERIFY(label);
    // A plain QLabel could carry the same text and white colour, but not the outline.
    QVERIFY(qobject_cast<OutlinedLabel*>(label));
    QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::white));

    // Cuts the label's area out of the page and not out of the label alone, so the page's own fill
    // lies behind the words.
    const QImage image = title.grab(QRect(label->mapTo(&title, QPoint()), label->size())).toImage();
    int white = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // The plain fill #f0f2f5 has a grey value of 241, so it counts neither as white nor as
            // dark. Only the letters and their outline can raise the two sums.
            white += grey > 250;
            dark += grey < 110;
        }
    }
    QVERIFY2(white > 100, qPrintable(QString::number(white)));
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
}

void TestTitleScreen::a_background_picture_covers_the_page()
{
    // Four times as wide as high, on a page of 3:2. Fitted inside, it would be 1200 x 300 and
    // leave the corners checked below bare; covering scales it to 3200 x 800.
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(u"#123456"_s));
    QVERIFY(picture.save(resource_path(u"title_bg.png"_s)));
    TitleScreen title(*music);
    title.resize(1200, 800);
    QVERIFY(title.has_background());
    const QImage shot = title.grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(u"#123456"_s));
    QCOMPARE(shot.pixelColor(1197, 797), QColor(u"#123456"_s));
}

// The expected rectangle is the whole scaled picture in page coordinates, negative where it sticks
// out. In the odd row, (300 - 301) / 2 would be 0 in C++ integer division, while -1 is wanted.
void TestTitleScreen::the_cover_is_centred_and_cut_equally_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("same shape") << QSize(160, 90) << QSize(1600, 900) << QRect(0, 0, 1600, 900);
    // The width needs a factor of 3 and the height one of 8. The larger wins, giving 3200 x 800,
    // and half of the 2000 surplus pixels lies on each side.
    QTest::newRow("wider picture") << QSize(400, 100) << QSize(1200, 800)
                                   << QRect(-1000, 0, 3200, 800);
    QTest::newRow("taller picture") << QSize(100, 400) << QSize(1200, 800)
                                    << QRect(0, -2000, 1200, 4800);
    // An odd overflow: the extra pixel is cut on the left (floor division).
    QTest::newRow("odd overflow") << QSize(301, 100) << QSize(300, 100)
                                  << QRect(-1, 0, 301, 100);
}

void TestTitleScreen::the_cover_is_centred_and_cut_equally()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, page);
    QFETCH(QRect, placed);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = media->filePath(u"cover.png"_s);
    QVERIFY(image.save(path));
    // The placing depends only on the two sizes, so it is checked without a page or any painting.
    const CoverBackground background(path);
    QCOMPARE(background.cover_rect(page), placed);
}

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTitleScreen)
#include "test_title_screen.moc"
