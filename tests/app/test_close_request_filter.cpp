/*
 * Checks which native X11 messages the close request filter takes for itself. The test builds a
 * client message by hand, gives it to the filter directly, with or without a modal dialog running,
 * and then compares the filter's return value with the number of close events the window received.
 * Events need time to arrive, so the count is read after a short wait.
 */
#include "app/close_request_filter.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// The filter receives the first two numbers through its constructor, so the test needs no atoms
// from an X server, just values that differ from one another.
constexpr quint32 WM_PROTOCOLS = 237;
constexpr quint32 WM_DELETE_WINDOW = 238;
constexpr quint32 NET_WM_PING = 300;

// Counts close events and refuses them, so the window stays open and a second, unwanted close
// would be counted too.
class ClosingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->ignore();
    }
};

} // namespace

class TestCloseRequestFilter : public QObject {
    Q_OBJECT
private slots:
    void only_the_windows_close_request_under_an_open_box_is_taken_data();
    void only_the_windows_close_request_under_an_open_box_is_taken();
};

void TestCloseRequestFilter::only_the_windows_close_request_under_an_open_box_is_taken_data()
{
    QTest::addColumn<bool>("box_open");
    QTest::addColumn<bool>("to_this_window");
    QTest::addColumn<quint32>("protocol");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a close request while a box is open closes the window")
        << true << true << WM_DELETE_WINDOW << true;
    QTest::newRow("a close request with no box open is left to the toolkit")
        << false << true << WM_DELETE_WINDOW << false;
    QTest::newRow("another window's close request is left alone")
        << true << false << WM_DELETE_WINDOW << false;
    QTest::newRow("a ping from the window manager is left alone")
        << true << true << NET_WM_PING << false;
}

void TestCloseRequestFilter::only_the_windows_close_request_under_an_open_box_is_taken()
{
    QFETCH(bool, box_open);
    QFETCH(bool, to_this_window);
    QFETCH(quint32, protocol);
    QFETCH(bool, taken);

    ClosingWindow window;
    window.show();
    // internalWinId() does not create a native window but returns 0 without one, and the request
    // below needs a real id.
    QVERIFY(window.internalWinId() != 0);
    CloseRequestFilter filter(window, WM_PROTOCOLS, WM_DELETE_WINDOW);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    // Adding 1 gives an id that is not this window's.
    request.window = quint32(window.internalWinId()) + (to_this_window ? 0 : 1);
    request.type = WM_PROTOCOLS;
    request.data.data32[0] = protocol;

    bool filtered = false;
    // Matches neither expected count, so the test fails if the code inside the box never runs.
    int closes_while_open = -1;
    const auto deliver = [&] {
        filtered = filter.nativeEventFilter("xcb_generic_event_t", &request, nullptr);
    };
    if (box_open) {
        QDialog box(&window);
        box.setModal(true);
        // Fires once exec() has started its nested event loop, so the request arrives while the
        // box blocks the window. The inner 50 ms let a queued close event arrive before the count
        // is read and the box is rejected.
        QTimer::singleShot(0, &box, [&] {
            deliver();
            QTimer::singleShot(50, &box, [&] {
                closes_while_open = window.closes;
                box.reject();
            });
        });
        box.exec();
    } else {
        deliver();
        // Runs the event loop, so that a close event posted by mistake would be counted.
        QTest::qWait(50);
        closes_while_open = window.closes;
    }

    QCOMPARE(filtered, taken);
    // The window hears of it while the box is still open, once.
    QCOMPARE(closes_while_open, taken ? 1 : 0);
    // Closing the box must not bring a second close event.
    QCOMPARE(window.closes, taken ? 1 : 0);
}

QTEST_MAIN(TestCloseRequestFilter)
#include "test_close_request_filter.moc"
