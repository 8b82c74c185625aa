#pragma once

#include <QString>
#include <QStringList>

// What the game makes of its command line. It takes no option that changes how it plays:
// only --help and --version, which answer and end the program before any window opens.
struct CommandLineAnswer {
    bool play = true;   // nothing to answer: start the game
    int exit_code = 0;  // when not playing: 0 for an answer, 2 for a refused argument
    QString text;       // printed to standard output (exit 0) or standard error (exit 2)
};

// `arguments` without the program's own name.
CommandLineAnswer read_command_line(const QStringList& arguments, const QString& version);
