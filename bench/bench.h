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

// A figure measured in a fresh process of its own, so that what earlier groups allocated
// (and the allocator kept) does not count: the memory rows.
using SoloMeasure = std::function<double()>;
struct SoloRegistration {
    SoloRegistration(const char* name, SoloMeasure measure);
};
// Runs the registered measurement `name` in a child process; a child that fails gives 1e9.
double measure_in_own_process(const char* name);
bool is_solo_child(int argc, char* argv[]);
int run_solo_child(char* argv[]);

// The bench started again as a child that runs the game's start-up and says when the title
// page is first painted (the start-up figure).
bool is_first_paint_child(int argc, char* argv[]);
int run_first_paint_child(int argc, char* argv[]);
