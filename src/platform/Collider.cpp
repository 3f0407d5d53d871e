#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {

Collider::Collider() { Engine::Get().physics().Add(this); }
Collider::~Collider() {
    if (Engine::Exists()) Engine::Get().physics().Remove(this);
}

Collider* Collider::AddBox(GameObject& o, const Vec3& size, const Vec3& center) {
    auto* c = o.AddComponent<Collider>();
    c->shape = Shape::Box;
    c->size = size;
    c->center = center;
    return c;
}

Collider* Collider::AddSphere(GameObject& o, float radius, const Vec3& center) {
    auto* c = o.AddComponent<Collider>();
    c->shape = Shape::Sphere;
    c->radius = radius;
    c->center = center;
    return c;
}

Collider::WorldShape Collider::worldShape() const {
    if (!isStatic) return Compute();
    if (!cache_valid_) {
        cached_ = Compute();
        cache_valid_ = true;
    }
    return cached_;
}

void Collider::WorldBounds(Vec3& world_center, float& bound) const {
    if (isStatic) {
        WorldShape w = worldShape();
        world_center = w.center;
        bound = w.bound;
        return;
    }
    const Transform& t = gameObject().transform();
    Vec3 s = t.lossyScale();
    float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    world_center = t.TransformPoint(center);
    bound = shape == Shape::Sphere ? radius * k : Vec3{size.x * s.x, size.y * s.y, size.z * s.z}.Length() / 2;
}

Collider::WorldShape Collider::Compute() const {
    const Transform& t = gameObject().transform();
    Quaternion r = t.rotation();
    Vec3 s = t.lossyScale();
    WorldShape w{};
    w.center = t.TransformPoint(center);
    w.axis[0] = r * Vec3::Right();
    w.axis[1] = r * Vec3::Up();
    w.axis[2] = r * Vec3::Forward();
    w.half[0] = std::fabs(size.x * s.x) / 2;
    w.half[1] = std::fabs(size.y * s.y) / 2;
    w.half[2] = std::fabs(size.z * s.z) / 2;
    w.radius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    w.bound = shape == Shape::Sphere ? w.radius : Vec3{w.half[0], w.half[1], w.half[2]}.Length();
    return w;
}

}  // namespace engine
