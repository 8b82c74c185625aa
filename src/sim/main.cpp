#include "sim/simulator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    SimOptions options;
    QString error;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!options.parse(arguments, error)) {
        err << "corvane-sim: " << error << "\n" << SimOptions::usage() << "\n";
        return 2;
    }
    Simulator simulator(std::move(options));
    return simulator.run(out, err);
}
