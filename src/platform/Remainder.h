#pragma once
#include <cmath>

namespace engine {

// The IEEE remainder of x by y (x - n*y with n the integer nearest x/y, ties to even): the same value
// as std::remainder, bit for bit, without the library call the race pays for many times a frame.
// Worked in double: the quotient (taken with the reciprocal, which a constant y folds away) lands
// within a hair of the right n, x - n*y is exact while the quotient is small, and a last look at
// the remainder settles the one step n may be off by. Anything else goes to the library.
inline float Remainder(float x, float y) {
    const double yd = y;
    const double q = static_cast<double>(x) * (1.0 / yd);
    if (!(std::fabs(q) < 1e6) || std::isinf(y)) return std::remainder(x, y);  // large, infinite or not a number
    // Adding and taking away 1.5 * 2^52 rounds to an integer, ties to even, in the default rounding mode.
    constexpr double kRoundingShift = 6755399441055744.0;
    double n = (q + kRoundingShift) - kRoundingShift;
    double r = static_cast<double>(x) - n * yd;
    const double step = std::fabs(yd), half = 0.5 * step;
    bool odd = static_cast<long long>(n) % 2 != 0;
    if (r > half) {
        r -= step;
        odd = !odd;
    } else if (r < -half) {
        r += step;
        odd = !odd;
    }
    if (std::fabs(r) == half && odd) r = -r;  // halfway: the even n wins
    float out = static_cast<float>(r);
    return out == 0.0f ? std::copysign(0.0f, x) : out;  // a zero remainder keeps the sign of x
}

}  // namespace engine
