#pragma once

#include "model/random.h"

#include <QString>
#include <QStringList>
#include <deque>

// A random source that returns scripted values and records every draw, so a test pins
// exactly which operation draws, with which range, in which order.
// Draws beyond the script are answered by a seeded source (or flagged, when strict).
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(quint64 fallback_seed = 1) : Random(fallback_seed) {}

    ScriptedRandom& then_real01(double value);                       // scripts a real01 draw
    ScriptedRandom& then_real(double a, double b, double value);    // scripts a real(a, b) draw
    ScriptedRandom& then_integer(qint64 lo, qint64 hi, qint64 value); // scripts an integer draw

    double real01() override;
    double real(double a, double b) override;
    qint64 integer(qint64 lo, qint64 hi) override;

    // Every draw made, as "real01", "real(-0.05,0.05)" or "integer(0,99)".
    const QStringList& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    // Mismatches between the script and the draws actually made.
    const QStringList& errors() const { return errors_; }
    qsizetype remaining() const { return qsizetype(script_.size()); }
    // When strict, a draw beyond the script is an error instead of a fallback draw.
    void set_strict(bool strict) { strict_ = strict; }

private:
    struct Step {
        QString call;
        double real_value = 0;
        qint64 int_value = 0;
    };
    bool take(const QString& call, Step& step);

    std::deque<Step> script_;
    QStringList calls_;
    QStringList errors_;
    bool strict_ = false;
};
