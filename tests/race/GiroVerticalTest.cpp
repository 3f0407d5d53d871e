#include "race/GiroVertical.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Quaternion.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// The polynomial arc tangent against the library's, all round the circle and at the octant seams.
TEST(GiroVertical, ArcoTangenteDentroDeSuError) {
    float peor = 0.0f;
    for (int k = -3600; k <= 3600; ++k) {
        float a = static_cast<float>(k) * kPi / 3600.0f;
        for (float radio : {1e-3f, 1.0f, 250.0f}) {
            float x = radio * std::cos(a), y = radio * std::sin(a);
            peor = std::max(peor, std::fabs(GiroVertical::Atan2(y, x) - std::atan2(y, x)));
        }
    }
    EXPECT_LT(peor, 6e-7f);
    EXPECT_EQ(GiroVertical::Atan2(0.0f, 0.0f), 0.0f);
    EXPECT_NEAR(GiroVertical::Atan2(0.0f, -1.0f), kPi, 1e-6f);
}

TEST(GiroVertical, SenoYCosenoHastaUnCuartoDeVuelta) {
    float peor = 0.0f;
    for (int k = -900; k <= 900; ++k) {
        float a = static_cast<float>(k) * 0.5f * kPi / 900.0f;
        float s = 0.0f, c = 0.0f;
        GiroVertical::SenoCoseno(a, s, c);
        peor = std::max({peor, std::fabs(s - std::sin(a)), std::fabs(c - std::cos(a))});
    }
    EXPECT_LT(peor, 2.5e-7f);
}

// The turn is the fraction of the shorter way round that a spherical interpolation gives, from any
// heading to any direction, and stays a rotation about the vertical of unit length.
TEST(GiroVertical, FraccionDelGiroMasCorto) {
    struct Caso {
        float rumbo, objetivo, factor;
    };
    const Caso casos[] = {{0, 90, 0.1f},  {0, -90, 0.1f},  {170, -170, 0.5f}, {-170, 170, 0.5f},
                          {45, 45, 0.3f}, {10, 100, 1.0f}, {350, 20, 0.25f},  {0, 179, 0.0f}};
    for (const Caso& caso : casos) {
        engine::Quaternion actual = engine::Quaternion::Euler(0, caso.rumbo, 0);
        float rad = caso.objetivo * kPi / 180.0f;
        engine::Vec3 direccion{7.0f * std::sin(rad), 0.0f, 7.0f * std::cos(rad)};
        engine::Quaternion esperado =
            engine::Quaternion::Slerp(actual, engine::Quaternion::LookRotation(direccion), caso.factor);
        engine::Quaternion giro = GiroVertical::Girar(actual, direccion, caso.factor);
        EXPECT_NEAR(engine::Quaternion::Angle(giro, esperado), 0.0f, 0.01f)
            << caso.rumbo << " to " << caso.objetivo << " by " << caso.factor;
        EXPECT_EQ(giro.x, 0.0f);
        EXPECT_EQ(giro.z, 0.0f);
        EXPECT_NEAR(giro.y * giro.y + giro.w * giro.w, 1.0f, 1e-6f);
    }
}
}  // namespace
