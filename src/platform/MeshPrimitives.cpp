/*
 * Generates each solid's vertices around the origin and hands the corners with an outward normal
 * to Mesh, which settles the winding. Flat faces get vertices of their own, while the sphere and
 * the cylinder's side carry radial normals so they shade smoothly. Every builder finishes with the
 * bounds, directly or through the one it calls.
 */
#include "platform/MeshPrimitives.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kTau = 6.283185307179586f;
}

Mesh MeshPrimitives::Box(const Vec3& size, Color color) {
    return TaperedBox(size, 1.0f, 1.0f, color);
}

Mesh MeshPrimitives::TaperedBox(const Vec3& size, float tw, float tl, Color color) {
    Mesh m;
    float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    float xt = x * tw, zt = z * tl;
    // Bottom corners b0..b3 and top corners t0..t3, counter-clockwise from (-x,-z) seen from above.
    Vec3 b[4] = {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}};
    Vec3 t[4] = {{-xt, y, -zt}, {xt, y, -zt}, {xt, y, zt}, {-xt, y, zt}};
    m.AddQuad(t[0], t[1], t[2], t[3], Vec3::Up(), color);
    m.AddQuad(b[0], b[1], b[2], b[3], Vec3::Down(), color);
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        Vec3 mid = (b[i] + b[j] + t[i] + t[j]) * 0.25f;
        // The bottom edge is used because the top one shrinks to nothing at a width or length
        // factor of 0.
        Vec3 n = Vec3::Cross(b[j] - b[i], t[i] - b[i]).Normalized();
        // The box surrounds the origin, so the face's midpoint points outward and shows whether
        // the normal has to be flipped.
        if (Vec3::Dot(n, mid) < 0) n = -n;
        m.AddQuad(b[i], b[j], t[j], t[i], n, color);
    }
    m.RecalculateBounds();
    return m;
}

Mesh MeshPrimitives::Sphere(float radius, int segments, int rings, Color color) {
    Mesh m;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        // phi runs from 0 at the top pole to half a turn at the bottom one, while th goes once
        // around the y axis.
        float phi = v * kTau * 0.5f;
        // The inclusive end repeats the first column at u = 1, so the texture does not run
        // backwards across the seam; 16 segments and 12 rings give 17 * 13 = 221 vertices.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float th = u * kTau;
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            m.AddVertex(n * radius, n, u, v, color);
        }
    }
    auto idx = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = idx(r, s), b = idx(r + 1, s), c = idx(r + 1, s + 1), d = idx(r, s + 1);
            Vec3 n = (m.vertices[a].normal + m.vertices[c].normal).Normalized();
            if (r != 0) m.AddIndices(a, b, c, n);
            if (r != rings - 1) m.AddIndices(a, c, d, n);
        }
    m.RecalculateBounds();
    return m;
}

Mesh MeshPrimitives::Cylinder(float radius, float height, int segments, Color color) {
    Mesh m;
    float h = height / 2;
    for (int s = 0; s < segments; ++s) {
        float a0 = kTau * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segments);
        Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        Vec3 p0 = n0 * radius, p1 = n1 * radius;
        float u0 = static_cast<float>(s) / static_cast<float>(segments);
        float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        std::uint32_t i0 = m.AddVertex({p0.x, -h, p0.z}, n0, u0, 0, color);
        std::uint32_t i1 = m.AddVertex({p1.x, -h, p1.z}, n1, u1, 0, color);
        std::uint32_t i2 = m.AddVertex({p1.x, h, p1.z}, n1, u1, 1, color);
        std::uint32_t i3 = m.AddVertex({p0.x, h, p0.z}, n0, u0, 1, color);
        // Halfway between the two edge normals, this faces out of the flat panel and serves only
        // to order the corners; the vertices keep n0 and n1.
        Vec3 n = (n0 + n1).Normalized();
        m.AddIndices(i0, i1, i2, n);
        m.AddIndices(i0, i2, i3, n);
        // The caps take separate vertices, since sharing the side's horizontal normals would lose
        // the hard edge at the rim.
        m.AddTriangle({0, h, 0}, {p0.x, h, p0.z}, {p1.x, h, p1.z}, Vec3::Up(), color);
        m.AddTriangle({0, -h, 0}, {p0.x, -h, p0.z}, {p1.x, -h, p1.z}, Vec3::Down(), color);
    }
    m.RecalculateBounds();
    return m;
}

Mesh MeshPrimitives::Plane(float width, float length, Color color) {
    Mesh m;
    float x = width / 2, z = length / 2;
    // Halves put the origin in the middle: 10 by 10 runs from -5 to 5 on both axes.
    m.AddQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, Vec3::Up(), color);
    m.RecalculateBounds();
    return m;
}

Mesh MeshPrimitives::Quad(Color color) {
    Mesh m;
    m.AddQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Vec3::Back(), color);
    m.RecalculateBounds();
    return m;
}

}  // namespace engine
