#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Random.h"
#include "platform/Remainder.h"

using engine::Remainder;

namespace {
// Equal bit patterns, so that signed zeros and not-a-number count too.
::testing::AssertionResult SameAsLibrary(float x, float y) {
    float ours = Remainder(x, y), theirs = std::remainder(x, y);
    if (std::isnan(ours) && std::isnan(theirs)) return ::testing::AssertionSuccess();
    if (std::bit_cast<std::uint32_t>(ours) == std::bit_cast<std::uint32_t>(theirs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "remainder(" << x << ", " << y << "): " << ours << " instead of " << theirs;
}
}  // namespace

TEST(Remainder, MatchesTheLibraryOnTiesZerosAndSpecialValues) {
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[][2] = {{3, 2},    {5, 2},    {-3, 2},   {-5, 2},     {7, 2},    {0, 2},     {-0.0f, 2},
                              {-4, 2},   {4, 2},    {1, 0},    {inf, 2},    {2, inf},  {1e30f, 3}, {1e-40f, 6.2831855f},
                              {-1e-40f, 6.2831855f}, {6.2831855f, 6.2831855f}, {-9.424778f, 6.2831855f}, {3.1415927f, 6.2831855f}};
    for (const auto& c : cases) EXPECT_TRUE(SameAsLibrary(c[0], c[1]));
}

TEST(Remainder, MatchesTheLibraryOnTurnsAndWheelAngles) {
    engine::Random azar(12345);
    for (int i = 0; i < 200000; ++i) {
        ASSERT_TRUE(SameAsLibrary(azar.Real(-20.0f, 20.0f), 2.0f * 3.14159265358979f));
        ASSERT_TRUE(SameAsLibrary(azar.Real(-5000.0f, 5000.0f), 360.0f));
        ASSERT_TRUE(SameAsLibrary(azar.Real(-1e5f, 1e5f), azar.Real(0.01f, 100.0f)));
    }
}
