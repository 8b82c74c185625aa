#pragma once

#include <QString>
#include <functional>
#include <vector>

// One measured figure against its budget, printed as
//   bench <name>: <median> <unit> (budget <budget> <unit>) ok|OVER
struct BenchFigure {
    QString name;
    double median = 0;
    QString unit; // ns, us, ms or MB
    double budget = 0;
};

using BenchFunction = std::function<std::vector<BenchFigure>()>;

// Each bench_*.cpp registers its measurements with a static BenchRegistration.
struct BenchRegistration {
    BenchRegistration(const char* group, BenchFunction function);
};

// Median of `runs` timings of `work`, in the given unit.
double median_time(int runs, const std::function<void()>& work, const QString& unit);

// The process's resident memory in MB.
double resident_memory_mb();
