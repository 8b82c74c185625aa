#pragma once

#include <QStringList>
#include <QTextStream>

// The whole program behind `corvane-sim`: the arguments (without the program name) read,
// help or the version shown, or a run made. Returns the exit code: 0 done, 2 a bad command
// line, script or load, 3 an output that cannot be written.
int run_sim_command(const QStringList& arguments, QTextStream& out, QTextStream& err);
