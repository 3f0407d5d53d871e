/*
 * Builds triangle lists from corners or from other meshes, keeping normals and winding consistent.
 * Vertices go in first and indices after, since AddIndices reads the stored positions to choose
 * the winding. Adding or appending leaves the bounds as they were, so RecalculateBounds has to run
 * once the geometry is complete.
 */
#include "platform/Mesh.h"

#include <algorithm>

namespace engine {
namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

std::uint32_t Mesh::AddVertex(const Vec3& p, const Vec3& n, float u, float v, Color c) {
    vertices.push_back({p, n, u, v, c});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// All three vertices must already exist. Corners (0,0,0), (1,0,0), (0,0,1) give the cross product
// (0,-1,0): facing up, the dot product is -1 and the order stays; facing down, it is +1 and the
// last two swap.
void Mesh::AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& normal) {
    const Vec3 &pa = vertices[a].position, &pb = vertices[b].position, &pc = vertices[c].position;
    // In the left-handed frame a triangle seen counter-clockwise has cross(b-a, c-a) pointing away
    // from the viewer, so the outward normal must oppose it.
    if (Vec3::Dot(Vec3::Cross(pb - pa, pc - pa), normal) > 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, Color color) {
    Vec3 n = normal.Normalized();
    std::uint32_t ia = AddVertex(a, n, 0, 0, color), ib = AddVertex(b, n, 1, 0, color),
                  ic = AddVertex(c, n, 0, 1, color);
    AddIndices(ia, ib, ic, n);
}

void Mesh::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal,
                   Color color) {
    Vec3 n = normal.Normalized();
    std::uint32_t ia = AddVertex(a, n, 0, 0, color), ib = AddVertex(b, n, 1, 0, color),
                  ic = AddVertex(c, n, 1, 1, color), id = AddVertex(d, n, 0, 1, color);
    AddIndices(ia, ib, ic, n);
    AddIndices(ia, ic, id, n);
}

void Mesh::Append(const Mesh& other, const Mat4& placement, Color tint) {
    // Taken before the copy, because the other mesh counts its indices from 0: with 24 vertices
    // already here, its index 3 becomes 27.
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& v : other.vertices)
        vertices.push_back({placement.MultiplyPoint(v.position),
                            placement.MultiplyDirection(v.normal).Normalized(), v.u, v.v,
                            Multiply(v.color, tint)});
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
    // A mirroring placement turns the winding inside out; put it right again.
    Vec3 x = placement.MultiplyDirection(Vec3::Right()), y = placement.MultiplyDirection(Vec3::Up()),
         z = placement.MultiplyDirection(Vec3::Forward());
    // Scaling by (-1,1,1), for example, gives cross(x, y) = (0,0,-1) against z = (0,0,1), so -1.
    // Only the indices just appended are swapped.
    if (Vec3::Dot(Vec3::Cross(x, y), z) < 0)
        for (std::size_t i = indices.size() - other.indices.size(); i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsCenter = {};
        boundsRadius = 0;
        return;
    }
    Vec3 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    // The sphere encloses the axis-aligned box, so it can be looser than the tightest one; a unit
    // cube gets radius 0.87.
    boundsCenter = (lo + hi) * 0.5f;
    boundsRadius = (hi - lo).Length() * 0.5f;
}

}  // namespace engine
