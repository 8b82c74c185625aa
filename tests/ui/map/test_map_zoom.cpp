/*
 * Opens the game screen in windows of fixed size, zooms the map with the Z and X keys or with Ctrl
 * and the wheel, and measures where the tiles end up. Positions are read from the tile widgets
 * themselves, reached through probe(), and not from the zoom code's own figures. Layout and scroll
 * bars settle while events are processed, so the tests call processEvents after showing or zooming
 * and before they measure.
 */
#include "game_screen_probe.h"
#include "page_fixture.h"
#include "ui/map/map_tile.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// The fixed size makes the map's view the same on each run. The window has to be exposed and its
// waiting events handled before positions and scroll ranges mean anything.
void show_at(QWidget& page, QSize size)
{
    page.setFixedSize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
}

// Where a point of the map's view lies on the map, in tiles, read from the tiles as they
// stand on the screen.
QPointF map_point(GameScreen& page, QPoint in_view)
{
    const auto& tiles = probe(page).tiles();
    QScrollArea* scroll = probe(page).map_scroll();
    // Mapping from the viewport to the map widget takes the scroll offset into account, so the
    // same point in the view gives another result after scrolling.
    const QPoint on_map = tiles[0][0]->parentWidget()->mapFrom(scroll->viewport(), in_view);
    const QPoint origin = tiles[0][0]->pos();
    // The distance between two neighbours includes the gap between them: 51 for tiles of 50. As a
    // double it keeps the divisions below from dropping the fraction; 127.5 / 51 is 2.5 tiles.
    const double pitch = tiles[0][1]->pos().x() - origin.x();
    return QPointF((on_map.x() - origin.x()) / pitch, (on_map.y() - origin.y()) / pitch);
}

// Leaves room to scroll both ways, so that the end of a scroll bar does not get in the way of
// keeping a point in place. Where the map fits its view the maximum is 0 and nothing moves.
void scroll_to_middle(QScrollArea* scroll)
{
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
}

void wheel(QWidget* viewport, QPoint at, int steps, Qt::KeyboardModifiers modifiers)
{
    // A notch of a common wheel is 120 units, and positive values turn it away from the user.
    // Several steps go out as one event: 2 steps make a single 240. The pixel delta is left empty,
    // so the receiver has to work with the angle.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, steps * 120),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestMapZoom : public QObject {
    Q_OBJECT
private slots:
    void tiles_stay_square_and_evenly_spaced_at_every_zoom_data();
    void tiles_stay_square_and_evenly_spaced_at_every_zoom();
    void a_zoom_step_keeps_the_map_point_in_place_data();
    void a_zoom_step_keeps_the_map_point_in_place();
    void the_wheel_alone_scrolls_and_does_not_zoom();
};

void TestMapZoom::tiles_stay_square_and_evenly_spaced_at_every_zoom_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1600x900") << QSize(1600, 900);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("2560x1440") << QSize(2560, 1440);
}

void TestMapZoom::tiles_stay_square_and_evenly_spaced_at_every_zoom()
{
    QFETCH(QSize, window);
    PageFixture f;
    show_at(f.screen(), window);
    // Ten presses are more than the eight steps between the two ends, so the smallest zoom is
    // reached from any start, and X is also pressed when there is nothing left to zoom out.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&f.screen(), Qt::Key_X);

    // From the smallest zoom to the largest, one step at a time.
    for (int step = 0; step <= 8; ++step) {
        QApplication::processEvents();
        const auto& tiles = probe(f.screen()).tiles();
        const MapTile* corner = tiles[0][0];
        const int size = f.screen().tile_size();
        QCOMPARE(corner->width(), size);
        QCOMPARE(corner->height(), size);
        // Columns stand as far apart as rows, all over the map.
        // (A tile's x() and y() name its cell; pos() is where it stands.)
        const QPoint first = corner->pos();
        // Tiles are indexed by row, then column, and stand one pixel apart. At size 50 the last
        // column starts 39 * 51 = 1989 to the right of the first.
        QCOMPARE(tiles[0][39]->pos() - first, QPoint(39 * (size + 1), 0));
        QCOMPARE(tiles[39][0]->pos() - first, QPoint(0, 39 * (size + 1)));
        // Row 21 and column 17 differ, so swapped axes fail here, as does spacing that is uneven
        // inside the map.
        QCOMPARE(tiles[21][17]->pos() - first, QPoint(17 * (size + 1), 21 * (size + 1)));
        // A map smaller than its view sits in the middle of it.
        const QWidget* map = corner->parentWidget();
        const int left = first.x();
        // QRect::right() is the last pixel inside the tile, hence the extra 1: on a map 100 wide
        // with right() at 89, 10 pixels remain.
        const int right = map->width() - tiles[0][39]->geometry().right() - 1;
        // An odd number of spare pixels cannot be split evenly, so the margins may differ by one.
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(u"margins %1 and %2"_s.arg(left).arg(right)));
        QTest::keyClick(&f.screen(), Qt::Key_Z);
    }
}

void TestMapZoom::a_zoom_step_keeps_the_map_point_in_place_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("steps_before"); // Z presses before the step
    QTest::addColumn<bool>("by_wheel");    // Ctrl with the wheel at `at`, else a key
    QTest::addColumn<int>("step");         // +1 zooms in, -1 out
    QTest::addColumn<QPointF>("at");       // where in the view, as a share of its size (wheel)

    // For the key rows `at` is not read; the test takes the middle of the view instead.
    QTest::newRow("Z key, about the centre") << QSize(1366, 768) << 0 << false << 1 << QPointF(0.5, 0.5);
    QTest::newRow("X key, about the centre") << QSize(1920, 1080) << 2 << false << -1 << QPointF(0.5, 0.5);
    QTest::newRow("wheel in, upper left") << QSize(1366, 768) << 0 << true << 1 << QPointF(0.2, 0.25);
    QTest::newRow("wheel in, lower right") << QSize(1600, 900) << 1 << true << 1 << QPointF(0.8, 0.7);
    QTest::newRow("wheel out, right edge") << QSize(1366, 768) << 3 << true << -1 << QPointF(0.95, 0.4);
    // Both steps come in one wheel event, which must zoom by 0.4 and still hold the point.
    QTest::newRow("two wheel steps in") << QSize(1280, 720) << 0 << true << 2 << QPointF(0.3, 0.6);
}

void TestMapZoom::a_zoom_step_keeps_the_map_point_in_place()
{
    QFETCH(QSize, window);
    QFETCH(int, steps_before);
    QFETCH(bool, by_wheel);
    QFETCH(int, step);
    QFETCH(QPointF, at);
    PageFixture f;
    show_at(f.screen(), window);
    for (int i = 0; i < steps_before; ++i)
        QTest::keyClick(&f.screen(), Qt::Key_Z);
    // The scroll ranges must belong to the new zoom before the next lines take half of their
    // maximum.
    QApplication::processEvents();
    QScrollArea* scroll = probe(f.screen()).map_scroll();
    scroll_to_middle(scroll);
    const QSize view = scroll->viewport()->size();
    // The keys zoom about the middle of the view.
    const QPoint pos = by_wheel ? QPoint(int(view.width() * at.x()), int(view.height() * at.y()))
                                : scroll->viewport()->rect().center();
    const QPointF before = map_point(f.screen(), pos);
    const double zoom_before = probe(f.screen()).zoom_level();

    if (by_wheel) {
        wheel(scroll->viewport(), pos, step, Qt::ControlModifier);
    } else {
        QTest::keyClick(&f.screen(), step > 0 ? Qt::Key_Z : Qt::Key_X);
    }
    QApplication::processEvents();

    // Each step is worth 0.2, so two steps lead from 1.0 to 1.4. Sums of 0.2 are not exact in
    // binary, which is why a tiny difference is allowed.
    QVERIFY(qAbs(probe(f.screen()).zoom_level() - (zoom_before + 0.2 * step)) < 1e-9);
    const QPointF after = map_point(f.screen(), pos);
    // The points are in tiles, so the shift is turned into pixels at the new zoom. With a pitch of
    // 51, a shift of 0.01 tiles is about half a pixel and passes, while 0.03 is about 1.5 and
    // fails. Scroll bars hold whole pixels, so an exact match cannot be asked for.
    const double pitch = f.screen().tile_size() + 1;
    QVERIFY2(qAbs(after.x() - before.x()) * pitch <= 1.0 && qAbs(after.y() - before.y()) * pitch <= 1.0,
             qPrintable(u"(%1, %2) moved to (%3, %4)"_s.arg(before.x()).arg(before.y())
                            .arg(after.x()).arg(after.y())));
}

void TestMapZoom::the_wheel_alone_scrolls_and_does_not_zoom()
{
    PageFixture f;
    show_at(f.screen(), QSize(1366, 768));
    QScrollArea* scroll = probe(f.screen()).map_scroll();
    scroll_to_middle(scroll);
    const int top = scroll->verticalScrollBar()->value();
    // A negative step turns the wheel towards the user, which scrolls down and raises the bar's
    // value. Starting from the middle leaves room for that.
    wheel(scroll->viewport(), QPoint(100, 100), -1, Qt::NoModifier);
    // No zoom key was pressed before, so this also fixes 1.0 as the zoom a new screen starts with.
    QCOMPARE(probe(f.screen()).zoom_level(), 1.0);
    QVERIFY(scroll->verticalScrollBar()->value() > top);
}

QTEST_MAIN(TestMapZoom)
#include "test_map_zoom.moc"
