#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <memory>

// The window manager's request to close the main window. While a modal box is open the
// toolkit drops that request for the blocked window, and the running game could neither
// ask nor close; under X11 the request is caught here and becomes the window's own close,
// which asks the game page first.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    // `wm_protocols` and `wm_delete_window` are the X atoms of those names.
    CloseRequestFilter(QWidget& window, quint32 wm_protocols, quint32 wm_delete_window);

    // A filter installed for `window` when the program runs under X11; none elsewhere.
    static std::unique_ptr<CloseRequestFilter> install_for(QWidget& window);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    quint32 wm_protocols_;
    quint32 wm_delete_window_;
};
