#include "race/GiroVertical.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTanOctavo = 0.414213562f;      // tan(pi / 8)
constexpr float kTanTresOctavos = 2.41421356f;  // tan(3 pi / 8)

// The arc tangent of t >= 0: the argument is brought within tan(pi / 8) of zero, where an odd
// polynomial of degree 9 holds the error under float rounding.
float AtanPositivo(float t) {
    float base = 0.0f;
    if (t > kTanTresOctavos) {
        base = 0.5f * kPi;
        t = -1.0f / t;
    } else if (t > kTanOctavo) {
        base = 0.25f * kPi;
        t = (t - 1.0f) / (t + 1.0f);
    }
    float z = t * t;
    float p = (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z - 3.33329491539e-1f);
    return base + p * z * t + t;
}
}  // namespace

float GiroVertical::Atan2(float y, float x) {
    float ay = std::fabs(y), ax = std::fabs(x);
    if (ax == 0.0f && ay == 0.0f) return 0.0f;
    // The angle within the first quadrant, then moved to (x, y)'s.
    float a = ax >= ay ? AtanPositivo(ay / ax) : 0.5f * kPi - AtanPositivo(ax / ay);
    if (x < 0.0f) a = kPi - a;
    return y < 0.0f ? -a : a;
}

void GiroVertical::SenoCoseno(float angulo, float& seno, float& coseno) {
    // Taylor series to the 11th and 12th powers: their first terms left out are under 6e-8 at a
    // quarter turn, and far less at the few degrees a car turns in a frame.
    float x2 = angulo * angulo;
    seno = angulo *
           (1.0f +
            x2 * (-1.0f / 6 +
                  x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880 + x2 * (-1.0f / 39916800))))));
    coseno = 1.0f +
             x2 * (-0.5f +
                   x2 * (1.0f / 24 +
                         x2 * (-1.0f / 720 + x2 * (1.0f / 40320 + x2 * (-1.0f / 3628800 + x2 / 479001600)))));
}

engine::Quaternion GiroVertical::Girar(const engine::Quaternion& actual, const engine::Vec3& direccion,
                                       float factor) {
    // The heading's forward axis, and the direction's angle from it (positive to the right).
    float adelante_x = 2.0f * actual.w * actual.y;
    float adelante_z = 1.0f - 2.0f * actual.y * actual.y;
    float seno = adelante_z * direccion.x - adelante_x * direccion.z;
    float coseno = adelante_x * direccion.x + adelante_z * direccion.z;
    float giro = Atan2(seno, coseno) * std::clamp(factor, 0.0f, 1.0f);
    // A turn by `giro` about the vertical composed with the heading's, kept of unit length.
    float s = 0.0f, c = 1.0f;
    SenoCoseno(0.5f * giro, s, c);
    float y = actual.y * c + actual.w * s;
    float w = actual.w * c - actual.y * s;
    float norma = 1.0f / std::sqrt(y * y + w * w);
    return {0.0f, y * norma, 0.0f, w * norma};
}
