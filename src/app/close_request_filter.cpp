/*
 * Watches the raw X events for a close request aimed at one window and turns it into a queued
 * close while a modal box is open. install_for looks up the two atoms and registers the filter;
 * nativeEventFilter then compares each event with them and lets through whatever does not match.
 */
#include "app/close_request_filter.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

quint32 intern_atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet. The reply is allocated by
    // xcb and freed here; a null reply gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

CloseRequestFilter::CloseRequestFilter(QWidget& window, quint32 wm_protocols,
                                       quint32 wm_delete_window)
    : window_(&window), wm_protocols_(wm_protocols), wm_delete_window_(wm_delete_window)
{
}

std::unique_ptr<CloseRequestFilter> CloseRequestFilter::install_for(QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    auto filter = std::make_unique<CloseRequestFilter>(
        window, intern_atom(connection, "WM_PROTOCOLS"), intern_atom(connection, "WM_DELETE_WINDOW"));
    // The application does not take ownership, so filtering lasts only as long as the caller keeps
    // the returned pointer.
    qApp->installNativeEventFilter(filter.get());
    return filter;
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t" || !window_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 161 becomes 33, the client message code.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != wm_protocols_ ||
        request->data.data32[0] != wm_delete_window_ || request->window != window_->internalWinId())
        return false;
    // Unblocked, the toolkit delivers the request itself.
    if (!QApplication::activeModalWidget())
        return false;
    // Closed from the event loop the box runs, not from inside the event's own handling.
    QTimer::singleShot(0, window_, [window = window_] {
        // The window can be destroyed before the timer fires; the captured QPointer is then null.
        if (window)
            window->close();
    });
    return true;
}
