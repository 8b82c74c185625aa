/*
 * Runs one named measurement in a fresh copy of this program and reads its figure back from
 * standard output. The parent starts itself with the mode flag and a name; the child looks the
 * name up in the registry and prints the value, and a failed run counts as 1e9.
 */
#include "bench.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <map>

namespace {
constexpr auto SOLO_MODE = "--solo";

// Built on first use, so registrations during the static initialisation of other files find it
// constructed.
std::map<QString, SoloMeasure>& solos()
{
    static std::map<QString, SoloMeasure> s;
    return s;
}
}

SoloRegistration::SoloRegistration(const char* name, SoloMeasure measure)
{
    solos()[QString::fromUtf8(name)] = std::move(measure);
}

double measure_in_own_process(const char* name)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(SOLO_MODE), QString::fromUtf8(name)});
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        return 1e9;
    bool ok = false;
    const double value = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? value : 1e9;
}

bool is_solo_child(int argc, char* argv[])
{
    return argc > 2 && std::strcmp(argv[1], SOLO_MODE) == 0;
}

int run_solo_child(char* argv[])
{
    const auto solo = solos().find(QString::fromUtf8(argv[2]));
    if (solo == solos().end())
        return 1;
    std::printf("%.3f\n", solo->second());
    return 0;
}
