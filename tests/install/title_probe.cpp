// Loaded into an installed game with LD_PRELOAD: once the window shows its first page, it
// writes what a player would see (window title, page, icon, working folder) to the file named
// by CORVANE_PROBE_REPORT, saves a picture of the window beside it and ends the game.
// CORVANE_PROBE_PRESS (button texts separated by ";") and CORVANE_PROBE_WAIT_MS let it play
// a little first, for pictures of the game page.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

namespace {
constexpr int POLL_MS = 100;
constexpr int GIVE_UP_MS = 60'000;
constexpr int SETTLE_MS = 500;  // lets the first page lay itself out and paint
constexpr int PAINTED_COLOURS = 16;  // a plain or empty window has far fewer

// Whether the picture shows more than a plain fill.
bool painted(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            colours.insert(picture.pixel(x, y));
            if (colours.size() > PAINTED_COLOURS)
                return true;
        }
    }
    return false;
}

QMainWindow* shown_window()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

QString page_class(QMainWindow* window)
{
    auto* stack = qobject_cast<QStackedWidget*>(window->centralWidget());
    if (!stack || !stack->currentWidget() || !stack->currentWidget()->isVisible())
        return QString();
    return QString::fromLatin1(stack->currentWidget()->metaObject()->className());
}

void report(QMainWindow* window, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    const QPixmap picture = window->grab();
    const QString text = QStringLiteral("title=%1\npage=%2\nicon=%3\ncwd=%4\napp=%5 %6\norganisation=%7\ndesktop=%8\npicture=%9\nyes=%10\n")
                             .arg(window->windowTitle(), page_class(window),
                                  QApplication::windowIcon().isNull() ? QStringLiteral("none")
                                                                      : QStringLiteral("set"),
                                  QDir::currentPath(), QApplication::applicationName(),
                                  QApplication::applicationVersion(),
                                  QApplication::organizationName(),
                                  QGuiApplication::desktopFileName(),
                                  painted(picture.toImage()) ? QStringLiteral("painted")
                                                             : QStringLiteral("blank"),
                                  QCoreApplication::translate("QPlatformTheme", "&Yes"));
    out.write(text.toUtf8());
    picture.save(QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + ".png"));
}

// Clicks each named button in turn, looking it up afresh as pages change.
void press_buttons(QMainWindow* window)
{
    const QStringList texts =
        qEnvironmentVariable("CORVANE_PROBE_PRESS").split(u';', Qt::SkipEmptyParts);
    for (const QString& text : texts) {
        QCoreApplication::processEvents();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == text) {
                button->click();
                break;
            }
        }
    }
}

void watch(int waited_ms)
{
    QMainWindow* window = shown_window();
    if (window && !page_class(window).isEmpty()) {
        press_buttons(window);
        const int wait_ms = qEnvironmentVariableIsSet("CORVANE_PROBE_WAIT_MS")
                                ? qEnvironmentVariableIntValue("CORVANE_PROBE_WAIT_MS")
                                : SETTLE_MS;
        QTimer::singleShot(wait_ms, [window] {
            report(window, qEnvironmentVariable("CORVANE_PROBE_REPORT"));
            // Not quit(): that closes the window, and a running game would ask first.
            QApplication::exit(0);
        });
        return;
    }
    if (waited_ms >= GIVE_UP_MS) {
        QApplication::exit(3);
        return;
    }
    QTimer::singleShot(POLL_MS, [waited_ms] { watch(waited_ms + POLL_MS); });
}

void start_watching()
{
    if (qEnvironmentVariableIsSet("CORVANE_PROBE_REPORT"))
        QTimer::singleShot(0, [] { watch(0); });
}
}

Q_COREAPP_STARTUP_FUNCTION(start_watching)
