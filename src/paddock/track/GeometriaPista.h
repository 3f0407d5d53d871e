#pragma once
#include <vector>

#include "platform/Vec3.h"

// Plane geometry of a circuit seen from above (x to the right, z ahead, y up).
class GeometriaPista {
public:
    // Heading in degrees of a direction on the ground: 0 along +z, 90 along +x.
    static float Rumbo(const engine::Vec3& direccion);
    // The ground direction to the right of `direccion`.
    static engine::Vec3 Derecha(const engine::Vec3& direccion);
    // Signed turn in degrees from direction a to direction b on the ground; positive turns right.
    static float Giro(const engine::Vec3& a, const engine::Vec3& b);
    // Whether the ground segments p1-p2 and q1-q2 cross (touching at an end does not count).
    static bool SeCruzan(const engine::Vec3& p1, const engine::Vec3& p2, const engine::Vec3& q1,
                         const engine::Vec3& q2);
    static float DistanciaPlano(const engine::Vec3& a, const engine::Vec3& b);
    // Turn at every node of a closed chain: the angle between the segment arriving and the one leaving.
    static std::vector<float> GirosCerrados(const std::vector<engine::Vec3>& puntos);
};
