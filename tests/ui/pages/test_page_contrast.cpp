/*
 * Renders the title page and each tab of the game page under a dark desktop palette, and fails
 * when a label, button or tab title stands out too little from what is painted behind it. The text
 * colour is read from the widget's palette and the ground from a screenshot of the page, so a page
 * must be shown and laid out before faint_texts judges it. The palettes belong to the whole
 * application and are set once, in initTestCase, before any page is built. A failure lists all the
 * faint texts of a page together.
 */
#include "dark_desktop_palette.h"
#include "page_fixture.h"
#include "recording_music.h"
#include "ui/pages/title_screen.h"
#include "ui/widgets/game_palette.h"
#include "ui/widgets/outlined_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double luminance(QColor c)
{
    // Undoes the sRGB curve, because luminance adds up only in linear light: a linear stretch for
    // very dark values, a power curve above it.
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    // The order of the arguments does not matter. Equal colours give 1, and black on white gives
    // (1 + 0.05) / (0 + 0.05) = 21, the largest value possible.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground a text stands on: the commonest colour of its place on the screen.
QColor ground(const QImage& shot, QRect place)
{
    QHash<QRgb, int> counts;
    // Keeps pixel() inside the image. A place wholly off the image counts nothing, and the result
    // is then black.
    place &= shot.rect();
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    // Starts below any real count, so the first colour is always taken. Between equally common
    // colours the hash's iteration order decides.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

QString plain(const QString& text)
{
    // Strips the markup, so a label holding nothing but tags counts as empty and messages show
    // only the words.
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText().trimmed();
}

// Every shown label, button and tab title of `page` below 4.5 : 1, one line each.
QStringList faint_texts(QWidget& page)
{
    const QImage shot = page.grab().toImage();
    // The screenshot is in device pixels, widget geometry in logical ones: at a ratio of 1.5 a
    // label at x = 100 starts at pixel 150.
    const qreal ratio = shot.devicePixelRatio();
    auto place_of = [&](QWidget* w, QRect r) {
        const QRect on_page(w->mapTo(&page, r.topLeft()), r.size());
        return QRect((on_page.topLeft().toPointF() * ratio).toPoint(),
                     (on_page.size().toSizeF() * ratio).toSize());
    };
    QStringList out;
    auto judge = [&](const QString& what, QColor text, QRect place) {
        const QColor behind = ground(shot, place);
        const double ratio_found = contrast(text, behind);
        if (ratio_found < 4.5)
            out << u"%1: %2 on %3 (%4 : 1)"_s.arg(what, text.name(), behind.name())
                       .arg(ratio_found, 0, 'f', 2);
    };
    for (QWidget* w : page.findChildren<QWidget*>()) {
        // findChildren also returns the widgets of tabs not on show and those clipped away
        // entirely; neither has pixels in the screenshot to judge.
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        // The outline is the ground of its words, whatever lies behind.
        if (qobject_cast<OutlinedLabel*>(w))
            continue;
        // Only the part on show is sampled, or a half-covered widget would be judged against its
        // neighbour's pixels.
        const QRect seen = w->visibleRegion().boundingRect();
        if (auto* label = qobject_cast<QLabel*>(w); label && !plain(label->text()).isEmpty())
            judge(u"label “%1”"_s.arg(plain(label->text())),
                  label->palette().color(label->foregroundRole()), place_of(w, seen));
        else if (auto* button = qobject_cast<QAbstractButton*>(w);
                 button && !button->text().isEmpty())
            judge(u"button “%1”"_s.arg(button->text()),
                  button->palette().color(QPalette::ButtonText), place_of(w, seen));
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                // A tab without a colour of its own reports an invalid one and is drawn in the
                // bar's foreground colour.
                const QColor text = bar->tabTextColor(i).isValid()
                    ? bar->tabTextColor(i)
                    : bar->palette().color(bar->foregroundRole());
                judge(u"tab “%1”"_s.arg(bar->tabText(i)), text, place_of(bar, bar->tabRect(i)));
            }
        }
    }
    return out;
}

void show_at(QWidget& page, QSize size)
{
    page.setFixedSize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
}

} // namespace

// Under a dark desktop theme every text keeps its contrast: the game installs its own
// palette over the desktop's at start, as main does.
class TestPageContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void every_text_of_the_title_page_reads_under_a_dark_theme();
    void every_text_of_every_game_tab_reads_under_a_dark_theme();
};

void TestPageContrast::initTestCase()
{
    QApplication::setPalette(dark_desktop_palette());
    use_game_palette();
}

void TestPageContrast::every_text_of_the_title_page_reads_under_a_dark_theme()
{
    RecordingMusic music;
    TitleScreen page(music);
    show_at(page, {1366, 768});
    const QStringList faint = faint_texts(page);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

void TestPageContrast::every_text_of_every_game_tab_reads_under_a_dark_theme()
{
    PageFixture fixture;
    GameScreen& page = fixture.screen();
    show_at(page, {1366, 768});
    QTabWidget* tabs = probe(page).tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        // Only the current tab's widgets are visible, so each tab is brought forward and laid out
        // before its screenshot.
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QStringList faint = faint_texts(page);
        QVERIFY2(faint.isEmpty(),
                 qPrintable(tabs->tabText(i) + u":\n"_s + faint.join(u'\n')));
    }
}

QTEST_MAIN(TestPageContrast)
#include "test_page_contrast.moc"
