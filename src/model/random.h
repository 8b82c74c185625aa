#pragma once

#include "model/mersenne_twister.h"
#include "model/uniform_range.h"

#include <QtGlobal>
#include <array>
#include <vector>

// The game's one source of chance. The algorithm is fixed, not left to the standard
// library's distributions, so a seed gives the same game on every compiler.
// Tests derive from it to script exactly which draws happen and in what order.
class Random {
public:
    Random();                       // seeded from the system: every game differs
    explicit Random(quint64 seed);
    virtual ~Random() = default;

    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void reseed(quint64 seed);
    quint64 seed() const { return seed_; }

    // Uniform real in [0, 1).
    virtual double real01();
    // Uniform real in [a, b).
    virtual double real(double a, double b);
    // Uniform integer in [lo, hi], both ends included.
    virtual qint64 integer(qint64 lo, qint64 hi);

    // Uniform choice from a list: the item at integer [0, n - 1].
    template <typename T>
    const T& choice(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(integer(0, qint64(items.size()) - 1))];
    }

protected:
    quint64 next();

private:
    // integer() the long way, for a new range, a refill or a rejected draw: out of line and
    // reached by tail calls, so the common draw has no registers to save.
    [[gnu::noinline]] qint64 integer_in_full(qint64 lo, quint64 n);
    // Draws until a number is at or above the range's threshold.
    [[gnu::noinline]] qint64 draw_above_threshold(qint64 lo, const UniformRange& range);

    quint64 seed_ = 0;
    MersenneTwister64 engine_;
    // The last few range sizes drawn from, by their low bits: a rival's turn draws from
    // the same few ranges again and again.
    std::array<UniformRange, 8> ranges_{};
};
