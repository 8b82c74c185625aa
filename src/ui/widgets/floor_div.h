#pragma once

// Integer division rounding toward negative infinity, so that a picture wider than the
// page is cut equally on both sides even when the difference is odd and negative.
constexpr int floor_div(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
