#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace engine {
namespace {

using Shape = Collider::WorldShape;

bool RayBox(const Shape& b, const Vec3& o, const Vec3& d, float& dist, Vec3& normal) {
    float t_min = 0, t_max = std::numeric_limits<float>::max();
    Vec3 rel = o - b.center;
    Vec3 n_min{};
    for (int i = 0; i < 3; ++i) {
        float e = Vec3::Dot(b.axis[i], rel);
        float f = Vec3::Dot(b.axis[i], d);
        if (std::fabs(f) < 1e-9f) {
            if (std::fabs(e) > b.half[i]) return false;
            continue;
        }
        float t1 = (-e - b.half[i]) / f, t2 = (-e + b.half[i]) / f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > t_min) {
            t_min = t1;
            n_min = f > 0 ? b.axis[i] * -1.0f : b.axis[i];
        }
        t_max = std::min(t_max, t2);
        if (t_min > t_max) return false;
    }
    if (n_min.SqrLength() == 0) n_min = d * -1.0f;  // ray starts inside the box
    dist = t_min;
    normal = n_min;
    return true;
}

bool RaySphere(const Shape& s, const Vec3& o, const Vec3& d, float& dist, Vec3& normal) {
    Vec3 m = o - s.center;
    float b = Vec3::Dot(m, d);
    float c = m.SqrLength() - s.radius * s.radius;
    if (c > 0 && b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    dist = std::max(0.0f, -b - std::sqrt(disc));
    normal = (o + d * dist - s.center).Normalized();
    return true;
}

Vec3 ClosestOnBox(const Shape& b, const Vec3& p) {
    Vec3 rel = p - b.center, q = b.center;
    for (int i = 0; i < 3; ++i) q += b.axis[i] * std::clamp(Vec3::Dot(rel, b.axis[i]), -b.half[i], b.half[i]);
    return q;
}

bool BoxBox(const Shape& a, const Shape& b) {
    // Separating-axis test over the 15 candidate axes.
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vec3::Cross(a.axis[i], b.axis[j]);
    Vec3 d = b.center - a.center;
    for (const Vec3& ax : axes) {
        if (ax.SqrLength() < 1e-10f) continue;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vec3::Dot(a.axis[i], ax));
            rb += b.half[i] * std::fabs(Vec3::Dot(b.axis[i], ax));
        }
        if (std::fabs(Vec3::Dot(d, ax)) > ra + rb) return false;
    }
    return true;
}

}  // namespace

bool Physics::Overlap(const Collider& a, const Collider& b) {
    using S = Collider::Shape;
    Vec3 ca, cb;
    float ra, rb;
    a.WorldBounds(ca, ra);
    b.WorldBounds(cb, rb);
    if ((ca - cb).SqrLength() > (ra + rb) * (ra + rb)) return false;
    Shape wa = a.worldShape(), wb = b.worldShape();
    if (a.shape == S::Sphere && b.shape == S::Sphere) return true;
    if (a.shape == S::Box && b.shape == S::Box) return BoxBox(wa, wb);
    const Shape& x = a.shape == S::Box ? wa : wb;
    const Shape& y = a.shape == S::Box ? wb : wa;
    return (ClosestOnBox(x, y.center) - y.center).SqrLength() <= y.radius * y.radius;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                      std::uint32_t layer_mask) const {
    Vec3 d = direction.Normalized();
    if (d.SqrLength() == 0) return false;
    bool found = false;
    float best = max_distance;
    for (Collider* c : colliders_) {
        if (!c->live() || !c->raycastTarget) continue;
        int layer = c->gameObject().layer;
        if (layer < 0 || layer > 31 || !(layer_mask & (1u << layer))) continue;
        // Quick rejection: the segment cannot reach the sphere around the volume.
        Vec3 world_center;
        float bound;
        c->WorldBounds(world_center, bound);
        Vec3 to_center = world_center - origin;
        float along = std::clamp(Vec3::Dot(to_center, d), 0.0f, best);
        if ((to_center - d * along).SqrLength() > bound * bound) continue;
        Shape w = c->worldShape();
        float dist;
        Vec3 normal;
        bool ok = c->shape == Collider::Shape::Box ? RayBox(w, origin, d, dist, normal)
                                                   : RaySphere(w, origin, d, dist, normal);
        if (ok && dist <= best) {
            best = dist;
            found = true;
            hit = {c, &c->gameObject(), origin + d * dist, normal, dist};
        }
    }
    return found;
}

void Physics::Remove(Collider* c) {
    std::erase(colliders_, c);
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

void Physics::DispatchContacts() {
    live_.clear();
    for (Collider* c : colliders_)
        if (c->contacts && c->live()) live_.push_back(c);
    // Pairs that stopped touching (or whose volumes were switched off) can enter again later.
    auto alive = [](const Collider* c) { return c->contacts && c->live(); };
    std::erase_if(touching_, [&](const auto& p) {
        return !alive(p.first) || !alive(p.second) || !Overlap(*p.first, *p.second);
    });
    const std::vector<Collider*>& live = live_;
    std::vector<std::pair<Collider*, Collider*>> entered;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider* a = live[i];
            Collider* b = live[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            std::pair<const Collider*, const Collider*> key =
                std::less<const Collider*>{}(a, b) ? std::pair<const Collider*, const Collider*>{a, b}
                                                   : std::pair<const Collider*, const Collider*>{b, a};
            if (touching_.count(key) || !Overlap(*a, *b)) continue;
            touching_.insert(key);
            entered.emplace_back(a, b);
        }
    auto tell = [](GameObject& o, Collider& other) {
        // Index loop: a handler may add components.
        for (std::size_t i = 0; i < o.components().size(); ++i)
            if (Component* comp = o.components()[i].get(); comp->isActiveAndEnabled()) comp->OnTriggerEnter(other);
    };
    for (auto [a, b] : entered) {
        tell(a->gameObject(), *b);
        tell(b->gameObject(), *a);
    }
}

}  // namespace engine
