#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {

Collider::Collider() {
    Engine::Get().physics().Add(this);
}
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

Collider::WorldShape Collider::Compute() const {
    const Transform& t = gameObject().transform();
    Vec3 s = t.lossyScale();
    WorldShape w{};
    t.rotation().Axes(w.axis[0], w.axis[1], w.axis[2]);
    if (t.parent()) {
        w.center = t.TransformPoint(center);
    } else {
        Vec3 c = Vec3::Scale(center, s);
        w.center = t.localPosition + w.axis[0] * c.x + w.axis[1] * c.y + w.axis[2] * c.z;
    }
    w.half[0] = std::fabs(size.x * s.x) / 2;
    w.half[1] = std::fabs(size.y * s.y) / 2;
    w.half[2] = std::fabs(size.z * s.z) / 2;
    w.radius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    w.bound = shape == Shape::Sphere ? w.radius : Vec3{w.half[0], w.half[1], w.half[2]}.Length();
    return w;
}

}  // namespace engine
