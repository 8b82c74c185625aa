/*
 * Tells whether the environment names a display, and takes over Qt's messages while a
 * DisplayOpeningGuard lives. The constructor installs hold_or_end, which queues formatted lines in
 * one list for the whole process; the destructor puts the earlier handler back and prints the
 * queue to standard error. The list and the saved handler exist once, so only one guard may live
 * at a time.
 */
#include "app/graphical_display.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const char* const DISPLAY_VARIABLES[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

// The display settings that are set, as "NAME=value" pairs.
QString named_displays()
{
    QStringList named;
    for (const char* variable : DISPLAY_VARIABLES) {
        if (!qEnvironmentVariableIsEmpty(variable))
            named << u"%1=%2"_s.arg(QLatin1StringView(variable), qEnvironmentVariable(variable));
    }
    return named.join(u", "_s);
}

QStringList& held_lines()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler& previous_handler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt gives up on the display here and would abort; the lines held so far only
        // repeat that in its own terms.
        std::fprintf(stderr,
                     "corvane: Corvane RTS needs a graphical display, and the one named could "
                     "not be opened (%s)\n",
                     qPrintable(named_displays()));
        // Ends at once, without destructors or exit handlers: the held lines are dropped, and
        // control never returns to Qt for its abort.
        std::_Exit(1);
    }
    held_lines() << qFormatLogMessage(type, context, message);
}

} // namespace

QString missing_display_reason()
{
    if (!named_displays().isEmpty())
        return {};
    return u"corvane: Corvane RTS needs a graphical display, and none was found (DISPLAY and "
           "WAYLAND_DISPLAY are not set)"_s;
}

DisplayOpeningGuard::DisplayOpeningGuard()
{
    held_lines().clear();
    previous_handler() = qInstallMessageHandler(hold_or_end);
}

DisplayOpeningGuard::~DisplayOpeningGuard()
{
    // Restored before the printing, so that a later message no longer lands in the list being
    // walked.
    qInstallMessageHandler(previous_handler());
    for (const QString& line : std::as_const(held_lines()))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    held_lines().clear();
}
