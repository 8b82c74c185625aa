/*
 * Collects the measurements of the bench program, runs them and judges them. Static registrations
 * fill a map before main starts; main then goes through it in order of group name, calls each
 * group that passes the filter, prints its figures and turns the result into the exit code. The
 * same executable also serves as its own child process, which is why main first looks for the two
 * child modes.
 */
#include "bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {
std::map<QString, BenchFunction>& registry()
{
    // Made at the first call, since registrations in other source files may run before this file's
    // own statics are set up.
    static std::map<QString, BenchFunction> r;
    return r;
}
}

BenchRegistration::BenchRegistration(const char* group, BenchFunction function)
{
    // A second registration under the same group name replaces the first.
    registry()[QString::fromUtf8(group)] = std::move(function);
}

double median_time(int runs, const std::function<void()>& work, const QString& unit)
{
    std::vector<double> ns;
    ns.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ns.push_back(double(t.nsecsElapsed()));
    }
    std::sort(ns.begin(), ns.end());
    // With an even number of runs this is the upper of the two middle samples: index 100 of 200.
    const double m = ns[ns.size() / 2];
    if (unit == QLatin1String("us"))
        return m / 1e3;
    if (unit == QLatin1String("ms"))
        return m / 1e6;
    // Any unit other than us and ms gets plain nanoseconds.
    return m;
}

double resident_memory_mb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() < 2)
        return 0;
    // The second field counts resident pages, taken as 4096 bytes each: 25,600 pages give 100 MB.
    return parts[1].toDouble() * 4096.0 / (1024.0 * 1024.0);
}

int main(int argc, char* argv[])
{
    // Must come before the QApplication below, so that this child goes through its start-up with
    // no application object in place.
    if (is_first_paint_child(argc, argv))
        return run_first_paint_child(argc, argv);
    QApplication app(argc, argv);
    // Solo measurements may show widgets, so they need the application first.
    if (is_solo_child(argc, argv))
        return run_solo_child(argv);
    // Optional filter: only groups whose name contains the first argument.
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int over = 0;
    for (const auto& [group, function] : registry()) {
        if (!filter.isEmpty() && !group.contains(filter))
            continue;
        for (const BenchFigure& f : function()) {
            // A figure exactly on its budget still passes.
            const bool ok = f.median <= f.budget;
            over += ok ? 0 : 1;
            std::printf("bench %s: %.3f %s (budget %g %s) %s\n", qPrintable(f.name), f.median,
                        qPrintable(f.unit), f.budget, qPrintable(f.unit), ok ? "ok" : "OVER");
            std::fflush(stdout);
        }
    }
    if (registry().empty())
        std::printf("bench: nothing registered\n");
    return over == 0 ? 0 : 1;
}
