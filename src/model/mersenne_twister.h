#pragma once

#include <QtGlobal>
#include <array>

// The 64-bit Mersenne Twister (MT19937-64), giving the very sequence of std::mt19937_64 for
// the same seed. Written out so that the refill of the state is a plain loop the compiler
// turns into vector instructions: about three times quicker than the standard library's
// engine, and a rival's turn draws dozens of numbers.
class MersenneTwister64 {
public:
    explicit MersenneTwister64(quint64 seed = DEFAULT_SEED) { seed_with(seed); }

    void seed_with(quint64 seed)
    {
        state_[0] = seed;
        for (int k = 1; k < N; ++k)
            state_[size_t(k)] = INIT_MULTIPLIER * (state_[size_t(k - 1)] ^ (state_[size_t(k - 1)] >> 62)) + quint64(k);
        index_ = N;
    }

    quint64 operator()()
    {
        if (index_ >= N)
            refill();
        return next_unchecked();
    }

    // Whether the next draw can come without a refill, and that draw.
    bool has_next() const { return index_ < N; }
    quint64 next_unchecked()
    {
        quint64 z = state_[size_t(index_++)];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        return z ^ (z >> 43);
    }

private:
    static constexpr int N = 312;
    static constexpr int M = 156;
    static constexpr quint64 DEFAULT_SEED = 5489;
    static constexpr quint64 INIT_MULTIPLIER = 6364136223846793005ULL;
    static constexpr quint64 MATRIX = 0xB5026F5AA96619E9ULL;
    static constexpr quint64 UPPER = 0xFFFFFFFF80000000ULL;
    static constexpr quint64 LOWER = 0x7FFFFFFFULL;

    static quint64 twist(quint64 current, quint64 following, quint64 distant)
    {
        const quint64 y = (current & UPPER) | (following & LOWER);
        return distant ^ (y >> 1) ^ ((quint64(0) - (y & 1)) & MATRIX);
    }

    // Out of line: once in 312 draws, and it keeps the draw itself short.
    [[gnu::noinline]] void refill()
    {
        int k = 0;
        for (; k < N - M; ++k)
            state_[size_t(k)] = twist(state_[size_t(k)], state_[size_t(k + 1)], state_[size_t(k + M)]);
        for (; k < N - 1; ++k)
            state_[size_t(k)] = twist(state_[size_t(k)], state_[size_t(k + 1)], state_[size_t(k + M - N)]);
        state_[N - 1] = twist(state_[N - 1], state_[0], state_[M - 1]);
        index_ = 0;
    }

    std::array<quint64, N> state_{};
    int index_ = N;
};
