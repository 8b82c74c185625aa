/*
 * Turns the argument list into an exit code: a bad command line ends with 2, a help or version
 * request with 0, and otherwise the simulator's run decides.
 */
#include "sim/sim_command.h"

#include "sim/simulator.h"

int run_sim_command(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    SimOptions options;
    QString error;
    if (!options.parse(arguments, error)) {
        err << "corvane-sim: " << error << "\n" << SimOptions::usage() << "\n";
        return 2;
    }
    if (options.show_help) {
        out << SimOptions::help() << "\n";
        return 0;
    }
    if (options.show_version) {
        out << "corvane-sim " << CORVANE_VERSION << "\n";
        return 0;
    }
    Simulator simulator(std::move(options));
    return simulator.run(out, err);
}
