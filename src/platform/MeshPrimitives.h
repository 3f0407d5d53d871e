#pragma once
#include "platform/Mesh.h"

namespace engine {

// Simple solids centred on the origin, the pieces the art kit is built from.
class MeshPrimitives {
public:
    static Mesh Box(const Vec3& size, Color color = Color::White());
    // A box whose top face is narrower than the bottom (taper 0..1 of the bottom size), for bodywork.
    static Mesh TaperedBox(const Vec3& size, float top_width_factor, float top_length_factor,
                           Color color = Color::White());
    static Mesh Sphere(float radius, int segments, int rings, Color color = Color::White());
    // Axis along y, from -height/2 to +height/2, with caps.
    static Mesh Cylinder(float radius, float height, int segments, Color color = Color::White());
    // A flat square on the xz plane facing up.
    static Mesh Plane(float width, float length, Color color = Color::White());
    // A 1x1 square on the xy plane facing -z (towards a default camera).
    static Mesh Quad(Color color = Color::White());
};

}  // namespace engine
