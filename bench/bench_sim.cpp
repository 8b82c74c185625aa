#include "bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// 100 simulated years through corvane-sim as a whole process: start-up, a new game, the
// months, the CSV and the save file.
static BenchRegistration sim_bench("sim", [] {
    const QString sim =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../src/sim/corvane-sim"_s);
    QTemporaryDir dir;
    const QStringList arguments = {u"--seed"_s, u"2025"_s, u"--months"_s, u"1200"_s,
                                   u"--csv"_s, dir.filePath(u"run.csv"_s), u"--save"_s,
                                   dir.filePath(u"run.dat"_s)};
    bool failed = false;
    const double ms = median_time(5, [&] {
        QProcess process;
        process.start(sim, arguments);
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            failed = true;
    }, u"ms"_s);
    // A run that did not finish counts as far over budget.
    return std::vector<BenchFigure>{{u"sim_100_years_process"_s, failed ? 1e9 : ms, u"ms"_s, 30}};
});
