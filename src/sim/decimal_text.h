#pragma once

#include <QtGlobal>
#include <array>
#include <cstring>
#include <iterator>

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

// At most a sign and 19 digits.
inline constexpr int MAX_BYTES = 20;
}

// Writes `value` in decimal at `at`, as std::to_chars would, and returns the end; room for
// decimal_text::MAX_BYTES is the caller's. Built backwards two digits at a time: a long run's
// CSV holds a million of these numbers, and the standard one measures the length first.
inline char* write_decimal(char* at, qint64 value)
{
    char digits[decimal_text::MAX_BYTES];
    char* start = std::end(digits);
    quint64 rest = value < 0 ? 0 - quint64(value) : quint64(value);
    while (rest >= 100) {
        start -= 2;
        std::memcpy(start, &decimal_text::DIGIT_PAIRS[size_t(rest % 100) * 2], 2);
        rest /= 100;
    }
    if (rest >= 10) {
        start -= 2;
        std::memcpy(start, &decimal_text::DIGIT_PAIRS[size_t(rest) * 2], 2);
    } else {
        *--start = char('0' + rest);
    }
    if (value < 0)
        *at++ = '-';
    const size_t length = size_t(std::end(digits) - start);
    std::memcpy(at, start, length);
    return at + length;
}
