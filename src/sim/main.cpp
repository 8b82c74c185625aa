#include "sim/sim_command.h"

#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <malloc.h>

// No QCoreApplication: the simulator runs no event loop and finds no files beside itself,
// and its start-up (an event dispatcher, the C locale's set-up) costs a short run a
// millisecond or two.
int main(int argc, char* argv[])
{
    // One malloc arena: the CSV's writer thread allocates next to nothing, and an arena of
    // its own would cost it a 64 MB reservation and the page tables to go with it.
    mallopt(M_ARENA_MAX, 1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return run_sim_command(arguments, out, err);
}
