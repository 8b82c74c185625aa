#include "model/random.h"

#include <random>

namespace {
quint64 system_seed()
{
    std::random_device device;
    return (quint64(device()) << 32) ^ quint64(device());
}
}

Random::Random() : Random(system_seed()) {}

Random::Random(quint64 seed) { reseed(seed); }

void Random::reseed(quint64 seed)
{
    seed_ = seed;
    engine_.seed_with(seed);
}

quint64 Random::next() { return engine_(); }

double Random::real01()
{
    // Straight from the engine when it needs no refill: no call, so nothing to save.
    const quint64 x = engine_.has_next() ? engine_.next_unchecked() : next();
    return double(x >> 11) * 0x1.0p-53;
}

double Random::real(double a, double b)
{
    return a + (b - a) * real01();
}

qint64 Random::integer(qint64 lo, qint64 hi)
{
    // A one-value range draws too: which operations draw is part of the rules, whatever
    // the length of the list chosen from.
    if (hi < lo)
        return lo;
    const quint64 n = quint64(hi) - quint64(lo) + 1;
    // Nearly every draw: a kept range (a kept one is never the full 64-bit range, size 0), a
    // number left in the engine, and a draw above the threshold.
    const UniformRange& range = ranges_[size_t(n % ranges_.size())];
    if (range.size() != n || !engine_.has_next())
        return integer_in_full(lo, n);
    const quint64 x = engine_.next_unchecked();
    if (x < range.threshold())
        return draw_above_threshold(lo, range);
    return qint64(quint64(lo) + range.remainder(x));
}

qint64 Random::integer_in_full(qint64 lo, quint64 n)
{
    if (n == 0) // the full 64-bit range
        return qint64(next());
    UniformRange& range = ranges_[size_t(n % ranges_.size())];
    if (range.size() != n)
        range = UniformRange(n);
    return draw_above_threshold(lo, range);
}

qint64 Random::draw_above_threshold(qint64 lo, const UniformRange& range)
{
    // Reject the low remainder so every value is equally likely.
    quint64 x = next();
    while (x < range.threshold())
        x = next();
    return qint64(quint64(lo) + range.remainder(x));
}
