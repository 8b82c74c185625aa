#pragma once

#include <QtGlobal>

// Maps 64-bit draws onto [0, n) without bias: draws below threshold() are rejected, the
// rest reduced by x % n. The remainder is formed by multiplying with a 128-bit reciprocal
// (Lemire, Kaser and Kurz, "Faster remainder by direct computation", 2019), exact for every
// 64-bit x and n ≥ 1 and a few times quicker than the two divisions it replaces.
class UniformRange {
public:
    UniformRange() : UniformRange(1) {}
    explicit UniformRange(quint64 n)
        : n_(n), reciprocal_(~Wide(0) / n + 1), threshold_(remainder(quint64(0) - n))
    {
    }

    quint64 size() const { return n_; }
    // Draws below this are thrown away, so that every value is equally likely.
    quint64 threshold() const { return threshold_; }
    // x % size().
    quint64 remainder(quint64 x) const
    {
        const Wide low = reciprocal_ * x;
        const Wide bottom = (Wide(quint64(low)) * n_) >> 64;
        const Wide top = (low >> 64) * n_;
        return quint64((bottom + top) >> 64);
    }

private:
    using Wide = unsigned __int128;

    quint64 n_;
    Wide reciprocal_; // 2^128 / n rounded up, modulo 2^128
    quint64 threshold_;
};
