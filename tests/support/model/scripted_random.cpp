/*
 * Queues scripted draws and hands them out in order, each matched by the text of its call. All
 * three draw methods go through take, which records the call first and then uses up one step. Once
 * the script is empty, the seeded base class answers.
 */
#include "scripted_random.h"

namespace {
QString real_call(double a, double b)
{
    return QStringLiteral("real(%1,%2)").arg(a).arg(b);
}
QString integer_call(qint64 lo, qint64 hi)
{
    return QStringLiteral("integer(%1,%2)").arg(lo).arg(hi);
}
}

ScriptedRandom& ScriptedRandom::then_real01(double value)
{
    script_.push_back({QStringLiteral("real01"), value, 0});
    return *this;
}

ScriptedRandom& ScriptedRandom::then_real(double a, double b, double value)
{
    script_.push_back({real_call(a, b), value, 0});
    return *this;
}

ScriptedRandom& ScriptedRandom::then_integer(qint64 lo, qint64 hi, qint64 value)
{
    script_.push_back({integer_call(lo, hi), 0, value});
    return *this;
}

bool ScriptedRandom::take(const QString& call, Step& step)
{
    calls_ << call;
    if (script_.empty()) {
        if (strict_)
            errors_ << QStringLiteral("unscripted draw %1").arg(call);
        return false;
    }
    step = script_.front();
    script_.pop_front();
    // A mismatch is noted, yet the step is spent and its value returned: real01 scripted but
    // integer(0,99) drawn gives 0.
    if (step.call != call)
        errors_ << QStringLiteral("expected %1, drew %2").arg(step.call, call);
    return true;
}

double ScriptedRandom::real01()
{
    Step step;
    if (take(QStringLiteral("real01"), step))
        return step.real_value;
    return Random::real01();
}

double ScriptedRandom::real(double a, double b)
{
    Step step;
    if (take(real_call(a, b), step))
        return step.real_value;
    // The qualified call bypasses the override, which would record a second draw.
    return a + (b - a) * Random::real01();
}

qint64 ScriptedRandom::integer(qint64 lo, qint64 hi)
{
    Step step;
    if (take(integer_call(lo, hi), step))
        return step.int_value;
    return Random::integer(lo, hi);
}
