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
    return double(next() >> 11) * 0x1.0p-53;
}

double Random::real(double a, double b)
{
    return a + (b - a) * real01();
}

void Random::make_range(UniformRange& range, quint64 n)
{
    range = UniformRange(n);
}

qint64 Random::integer(qint64 lo, qint64 hi)
{
    // A one-value range draws too: which operations draw is part of the rules, whatever
    // the length of the list chosen from.
    if (hi < lo)
        return lo;
    const quint64 n = quint64(hi) - quint64(lo) + 1;
    if (n == 0) // the full 64-bit range
        return qint64(next());
    UniformRange& range = ranges_[size_t(n % ranges_.size())];
    if (range.size() != n)
        make_range(range, n);
    // Reject the low remainder so every value is equally likely.
    quint64 x = next();
    while (x < range.threshold())
        x = next();
    return qint64(quint64(lo) + range.remainder(x));
}
