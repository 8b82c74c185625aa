/*
 * Answers the command line, checks that a display is named, and only then hands over to run_game,
 * whose result becomes the exit code.
 */
#include "app/command_line.h"
#include "app/graphical_display.h"
#include "app/run_game.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    // --help and --version answer before Qt starts, so they work without a display.
    QStringList arguments;
    // Starts at 1 because read_command_line expects the arguments without the program's name.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer =
        read_command_line(arguments, QStringLiteral(CORVANE_VERSION));
    if (!answer.play) {
        std::fputs(qPrintable(answer.text), answer.exit_code == 0 ? stdout : stderr);
        return answer.exit_code;
    }
    if (const QString reason = missing_display_reason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    return run_game(argc, argv);
}
