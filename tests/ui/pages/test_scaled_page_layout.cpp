#include "game_screen_probe.h"
#include "page_fit.h"
#include "page_fixture.h"
#include "recording_music.h"
#include "ui/pages/title_screen.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// A 1920 x 1080 screen at 150 % is 1280 x 720 to the pages: both fit it whole. The scale
// must be set before the application exists, so this program has a main of its own.
class TestScaledPageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void the_title_page_fits_whole();
    void the_game_page_fits_whole_on_every_tab();
};

namespace {
const QSize LOGICAL(1280, 720);

void show_fixed(QWidget& page)
{
    page.setFixedSize(LOGICAL);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
}
} // namespace

void TestScaledPageLayout::initTestCase()
{
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
    QCOMPARE(qApp->devicePixelRatio(), 1.5);
}

void TestScaledPageLayout::the_title_page_fits_whole()
{
    RecordingMusic music;
    TitleScreen page(music);
    show_fixed(page);
    QCOMPARE(widgets_cut_off(page), QStringList());
}

void TestScaledPageLayout::the_game_page_fits_whole_on_every_tab()
{
    PageFixture f;
    show_fixed(f.screen());
    QCOMPARE(cut_off_on_any_tab(f.screen(), *probe(f.screen()).tabs()), QStringList());
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestScaledPageLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_page_layout.moc"
