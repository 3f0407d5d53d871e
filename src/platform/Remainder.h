#pragma once
#include <cmath>

namespace engine {

// The IEEE remainder of x by y (x - n*y with n the integer nearest x/y, ties to even): the same value
// as std::remainder, bit for bit, without the library call the race pays for many times a frame.
// Worked in double, where the quotient of two floats rounds to the right integer and x - n*y is exact
// while the quotient is small; anything else goes to the library.
inline float Remainder(float x, float y) {
    double q = static_cast<double>(x) / static_cast<double>(y);
    if (!(std::fabs(q) < 1e6) || std::isinf(y)) return std::remainder(x, y);  // large, infinite or not a number
    // Adding and taking away 1.5 * 2^52 rounds to an integer, ties to even, in the default rounding mode.
    constexpr double kRoundingShift = 6755399441055744.0;
    double n = (q + kRoundingShift) - kRoundingShift;
    float r = static_cast<float>(static_cast<double>(x) - n * static_cast<double>(y));
    return r == 0.0f ? std::copysign(0.0f, x) : r;  // a zero remainder keeps the sign of x
}

}  // namespace engine
