#include "bench.h"

#include "app/main_controller.h"
#include "app/run_game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QStackedWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {
constexpr auto FIRST_PAINT_MODE = "--first-paint";
constexpr auto PAINTED = "painted";

// Says on standard output when the title page is first painted, then ends the program.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::puts(PAINTED);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

// Program start to the first painted title page: the game's own start-up run in a child
// process of this program, since a fresh process pays for loading Qt, fonts and media.
BenchFigure first_paint()
{
    const QString self = QCoreApplication::applicationFilePath();
    bool failed = false;
    std::vector<double> ms;
    for (int run = 0; run < 7; ++run) {
        QProcess process;
        // The title picture comes from the game's own media folder.
        process.setWorkingDirectory(QStringLiteral(CORVANE_SOURCE_DIR "/resources"));
        QElapsedTimer timer;
        timer.start();
        process.start(self, {QString::fromLatin1(FIRST_PAINT_MODE)});
        QByteArray out;
        while (!out.contains(PAINTED) && process.waitForReadyRead(30'000))
            out += process.readAllStandardOutput();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The time taken to wind down is outside the figure.
        if (!out.contains(PAINTED) || !process.waitForFinished(30'000))
            failed = true;
    }
    std::sort(ms.begin(), ms.end());
    return {u"startup_first_paint"_s, failed ? 1e9 : ms[ms.size() / 2], u"ms"_s, 400};
}

const BenchRegistration registration("startup", [] {
    return std::vector<BenchFigure>{first_paint()};
});
}

bool is_first_paint_child(int argc, char* argv[])
{
    return argc > 1 && std::strcmp(argv[1], FIRST_PAINT_MODE) == 0;
}

int run_first_paint_child(int argc, char* argv[])
{
    FirstPaintProbe probe;
    return run_game(argc, argv, [&probe](MainController& window) {
        window.stack->widget(0)->installEventFilter(&probe);
    });
}
