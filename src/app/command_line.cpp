/*
 * Turns the arguments into an answer: whether the game goes on, the exit status and the text to
 * print. The loop only notes the known options and refuses at the first argument it does not know;
 * the answers follow once the whole list has passed. The list must come without the program name,
 * which would be refused as an unexpected argument.
 */
#include "app/command_line.h"

using namespace Qt::StringLiterals;

namespace {

QString help_text()
{
    return u"Usage: corvane [--help | --version]\n"
           "Corvane RTS: run one company against nineteen computer-run rivals on a 40 x 40\n"
           "tile map, in real time. Every text in the game is Japanese. The game takes no\n"
           "other options: the company name, the difficulty and the volume are chosen on its\n"
           "title page.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "The game saves to savegame.dat in the folder it is started in; corvane-launcher,\n"
           "which the desktop menu runs, starts it in ~/.local/share/corvane-rts.\n"
           "Qt reads its own settings from the environment (QT_QPA_PLATFORM and others).\n"
           "See corvane(6).\n"_s;
}

CommandLineAnswer refuse(const QString& why)
{
    // Status 2 tells a refused command line apart from the 0 of help and version.
    return {false, 2, u"corvane: %1 (corvane --help lists the options)\n"_s.arg(why)};
}

} // namespace

CommandLineAnswer read_command_line(const QStringList& arguments, const QString& version)
{
    bool help = false;
    bool show_version = false;
    // Every argument is read before any is answered, so a mistyped one is never passed over.
    for (const QString& argument : arguments) {
        // Only whole words match, so --help=x is an unknown option.
        if (argument == u"--help" || argument == u"-h")
            help = true;
        else if (argument == u"--version")
            show_version = true;
        else if (argument.startsWith(u'-'))
            return refuse(u"unknown option '%1'"_s.arg(argument));
        else
            return refuse(u"unexpected argument '%1'"_s.arg(argument));
    }
    // Help wins when both are given: --version --help prints the help alone.
    if (help)
        return {false, 0, help_text()};
    if (show_version)
        return {false, 0, u"corvane (Corvane RTS) %1\n"_s.arg(version)};
    return {};
}
