#pragma once
#include "platform/Quaternion.h"
#include "platform/Vec3.h"

namespace engine {

// A 4x4 matrix, column-major (m[column * 4 + row]) as OpenGL takes it. Camera space is the engine's
// left-handed frame (x right, y up, z forward); the projections map it to clip space with w = z.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(const Vec3& p) const;  // with the perspective divide
    Vec3 MultiplyDirection(const Vec3& d) const;
    Mat4 Inverse() const;

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(const Vec3& t);
    static Mat4 Scaling(const Vec3& s);
    static Mat4 Rotation(const Quaternion& q);
    static Mat4 TRS(const Vec3& t, const Quaternion& r, const Vec3& s);
    // Vertical field of view in degrees.
    static Mat4 Perspective(float fov_degrees, float aspect, float near_clip, float far_clip);
    // half_height is the orthographic size: half the visible height in world units.
    static Mat4 Orthographic(float half_height, float aspect, float near_clip, float far_clip);
};

}  // namespace engine
