#include "platform/Collider.h"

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

}  // namespace engine
