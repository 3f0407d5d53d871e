#include "track/GeometriaPista.h"

#include <cmath>

namespace {
constexpr float kGrados = 57.29577951308232f;
float Cruz(const engine::Vec3& a, const engine::Vec3& b) {
    return a.x * b.z - a.z * b.x;
}
}  // namespace

float GeometriaPista::Rumbo(const engine::Vec3& d) {
    float r = std::atan2(d.x, d.z) * kGrados;
    return r < 0 ? r + 360.0f : r;
}

engine::Vec3 GeometriaPista::Derecha(const engine::Vec3& d) {
    return engine::Vec3{d.z, 0, -d.x}.Normalized();
}

float GeometriaPista::Giro(const engine::Vec3& a, const engine::Vec3& b) {
    float dot = a.x * b.x + a.z * b.z;
    return -std::atan2(Cruz(a, b), dot) * kGrados;
}

bool GeometriaPista::SeCruzan(const engine::Vec3& p1, const engine::Vec3& p2, const engine::Vec3& q1,
                              const engine::Vec3& q2) {
    engine::Vec3 r = p2 - p1, s = q2 - q1, qp = q1 - p1;
    float den = Cruz(r, s);
    if (std::fabs(den) < 1e-9f) return false;  // parallel segments of a chain do not cross
    float t = Cruz(qp, s) / den, u = Cruz(qp, r) / den;
    constexpr float e = 1e-4f;
    return t > e && t < 1 - e && u > e && u < 1 - e;
}

float GeometriaPista::DistanciaPlano(const engine::Vec3& a, const engine::Vec3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

std::vector<float> GeometriaPista::GirosCerrados(const std::vector<engine::Vec3>& p) {
    std::size_t n = p.size();
    std::vector<float> giros(n, 0.0f);
    if (n < 3) return giros;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec3& antes = p[(i + n - 1) % n];
        const engine::Vec3& despues = p[(i + 1) % n];
        giros[i] = Giro(p[i] - antes, despues - p[i]);
    }
    return giros;
}
