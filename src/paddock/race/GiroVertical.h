#pragma once
#include "platform/Quaternion.h"
#include "platform/Vec3.h"

// A car's turn about the vertical towards a ground direction, without the library's trigonometry:
// the turn's angle comes from a polynomial arc tangent of the direction seen from the car's heading
// (within 5e-7 rad of the library's), and the turn is a rotation by that fraction of it, its half
// angle's sine and cosine from their series (within 2e-7 of the library's up to a quarter turn,
// 6e-8 for the tenths of a radian a car turns in a frame).
class GiroVertical {
public:
    // `actual` turns about the vertical only; the result is `factor` (0 to 1) of the shorter turn
    // from its heading to `direccion`'s (y ignored), as a spherical interpolation would give it.
    static engine::Quaternion Girar(const engine::Quaternion& actual, const engine::Vec3& direccion,
                                    float factor);
    // The angle of (x, y) from the x axis, in (-pi, pi].
    static float Atan2(float y, float x);
    // Sine and cosine of an angle of at most a quarter turn either way.
    static void SenoCoseno(float angulo, float& seno, float& coseno);
};
