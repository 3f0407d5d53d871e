#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Mat4.h"
#include "platform/Vec3.h"

namespace engine {

// Triangles with normals, texture coordinates and a vertex colour (multiplied by the material's).
// Front faces wind counter-clockwise as seen on screen; the Add helpers take the outward normal and
// order the corners to match, so builders need not think about winding.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float u = 0, v = 0;
        Color color = Color::White();
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 boundsCenter{};
    float boundsRadius = 0;

    std::uint32_t AddVertex(const Vec3& p, const Vec3& n, float u, float v, Color c = Color::White());
    // A flat triangle facing `normal`.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                     Color color = Color::White());
    // A flat quad a-b-c-d (in order around its edge) facing `normal`, textured 0..1.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal,
                 Color color = Color::White());
    // Indices of a triangle over existing vertices, reordered to face `normal`.
    void AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& normal);
    // Copies another mesh in, moved by `placement` and tinted.
    void Append(const Mesh& other, const Mat4& placement = Mat4::Identity(), Color tint = Color::White());
    void RecalculateBounds();
    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
