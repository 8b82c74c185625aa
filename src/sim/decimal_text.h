#pragma once

#include <QtGlobal>
#include <array>
#include <bit>
#include <cstring>

namespace decimal_text {
// The characters "00" to "99", two by two.
inline constexpr std::array<char, 200> DIGIT_PAIRS = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char('0' + i / 10);
        pairs[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// 10^0 to 10^19, the largest that a 64-bit magnitude reaches.
inline constexpr std::array<quint64, 20> POWERS_OF_TEN = [] {
    std::array<quint64, 20> powers{};
    quint64 power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// At most a sign and 19 digits.
inline constexpr int MAX_BYTES = 20;

// Writes the digits of `rest` so that the last one ends just before `end`.
template <typename Unsigned>
inline void write_backwards(char* end, Unsigned rest)
{
    while (rest >= 100) {
        end -= 2;
        std::memcpy(end, &DIGIT_PAIRS[size_t(rest % 100) * 2], 2);
        rest /= 100;
    }
    if (rest >= 10)
        std::memcpy(end - 2, &DIGIT_PAIRS[size_t(rest) * 2], 2);
    else
        end[-1] = char('0' + rest);
}
}

// Writes `value` in decimal at `at`, as std::to_chars would, and returns the end; room for
// decimal_text::MAX_BYTES is the caller's. The length comes from the number's bit width and
// one comparison, and the digits go straight into place two at a time: a long run's CSV
// holds a million of these numbers.
inline char* write_decimal(char* at, qint64 value)
{
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    if (value < 0)
        *at++ = '-';
    // Powers of ten are even, so `magnitude | 1` crosses one exactly where the magnitude does;
    // it also gives zero its one digit.
    const quint64 odd = magnitude | 1;
    const int below = (std::bit_width(odd) * 1233) >> 12; // floor(log10(2^width))
    const int length = below + (odd >= decimal_text::POWERS_OF_TEN[size_t(below)] ? 1 : 0);
    char* const end = at + length;
    // Most numbers fit 32 bits, whose division by 100 is the cheaper one.
    if (magnitude <= 0xFFFF'FFFFu)
        decimal_text::write_backwards(end, quint32(magnitude));
    else
        decimal_text::write_backwards(end, magnitude);
    return end;
}
