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

// A ray that starts inside a volume does not see it (it sees what lies beyond), so a volume
// overlapping the ray's origin can never hide the rest of the scene at distance 0.
bool InsideBox(const Shape& b, const Vec3& rel) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vec3::Dot(b.axis[i], rel)) >= b.half[i]) return false;
    return true;
}

bool RayBox(const Shape& b, const Vec3& o, const Vec3& d, float& dist, Vec3& normal) {
    float t_min = 0, t_max = std::numeric_limits<float>::max();
    Vec3 rel = o - b.center;
    if (InsideBox(b, rel)) return false;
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
    if (n_min.SqrLength() == 0) n_min = d * -1.0f;  // ray starts on the box's surface
    dist = t_min;
    normal = n_min;
    return true;
}

bool RaySphere(const Shape& s, const Vec3& o, const Vec3& d, float& dist, Vec3& normal) {
    Vec3 m = o - s.center;
    float b = Vec3::Dot(m, d);
    float c = m.SqrLength() - s.radius * s.radius;
    if (c < 0) return false;  // starts inside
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

// True when `axis` separates the two boxes (a degenerate axis separates nothing).
bool Separates(const Shape& a, const Shape& b, const Vec3& d, const Vec3& axis) {
    if (axis.SqrLength() < 1e-10f) return false;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
        ra += a.half[i] * std::fabs(Vec3::Dot(a.axis[i], axis));
        rb += b.half[i] * std::fabs(Vec3::Dot(b.axis[i], axis));
    }
    return std::fabs(Vec3::Dot(d, axis)) > ra + rb;
}

bool Upright(const Shape& s) {
    return s.axis[1].x == 0 && s.axis[1].y == 1 && s.axis[1].z == 0;
}

bool BoxBox(const Shape& a, const Shape& b) {
    Vec3 d = b.center - a.center;
    if (Upright(a) && Upright(b)) {
        // Two boxes turned about the vertical only (vehicles on the flat): every edge cross product
        // lies along one of their own axes, so these five settle it.
        for (int i : {2, 0})
            if (Separates(a, b, d, a.axis[i]) || Separates(a, b, d, b.axis[i])) return false;
        return !Separates(a, b, d, a.axis[1]);
    }
    // Separating-axis test over the 15 candidate axes, the faces' first (forward, then sideways, then
    // up: for vehicles in a queue or side by side the first ones settle most pairs).
    for (int i : {2, 0, 1})
        if (Separates(a, b, d, a.axis[i]) || Separates(a, b, d, b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (Separates(a, b, d, Vec3::Cross(a.axis[i], b.axis[j]))) return false;
    return true;
}

bool ShapesOverlap(Collider::Shape kind_a, const Shape& wa, Collider::Shape kind_b, const Shape& wb) {
    using S = Collider::Shape;
    if ((wa.center - wb.center).SqrLength() > (wa.bound + wb.bound) * (wa.bound + wb.bound)) return false;
    if (kind_a == S::Sphere && kind_b == S::Sphere) return true;
    if (kind_a == S::Box && kind_b == S::Box) return BoxBox(wa, wb);
    const Shape& box = kind_a == S::Box ? wa : wb;
    const Shape& ball = kind_a == S::Box ? wb : wa;
    return (ClosestOnBox(box, ball.center) - ball.center).SqrLength() <= ball.radius * ball.radius;
}

}  // namespace

bool Physics::Overlap(const Collider& a, const Collider& b) {
    return ShapesOverlap(a.shape, a.worldShape(), b.shape, b.worldShape());
}

bool Physics::TryHit(Collider* c, const Vec3& origin, const Vec3& d, float& best, RaycastHit& hit,
                     std::uint32_t layer_mask) {
    if (!c->raycastTarget) return false;
    int layer = c->gameObject().layer;
    if (layer < 0 || layer > 31 || !(layer_mask & (1u << layer)) || !c->live()) return false;
    Shape w = c->worldShape();
    // Quick rejection: the segment cannot reach the sphere around the volume.
    Vec3 to_center = w.center - origin;
    float along = std::clamp(Vec3::Dot(to_center, d), 0.0f, best);
    if ((to_center - d * along).SqrLength() > w.bound * w.bound) return false;
    float dist;
    Vec3 normal;
    bool ok = c->shape == Collider::Shape::Box ? RayBox(w, origin, d, dist, normal)
                                               : RaySphere(w, origin, d, dist, normal);
    if (!ok || dist > best) return false;
    best = dist;
    hit = {c, &c->gameObject(), origin + d * dist, normal, dist};
    return true;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                      std::uint32_t layer_mask) const {
    Vec3 d = direction.Normalized();
    if (d.SqrLength() == 0) return false;
    bool found = false;
    float best = max_distance;
    for (Collider* c : colliders_) found |= TryHit(c, origin, d, best, hit, layer_mask);
    return found;
}

bool Physics::RaycastAmong(std::span<Collider* const> candidates, const Vec3& origin, const Vec3& direction,
                           float max_distance, RaycastHit& hit, std::uint32_t layer_mask) const {
    Vec3 d = direction.Normalized();
    if (d.SqrLength() == 0) return false;
    // A handful of candidates: a small sorted copy keeps the order of the full cast.
    constexpr std::size_t kInPlace = 32;
    Collider* in_place[kInPlace];
    std::vector<Collider*> spill;
    std::span<Collider*> ordered;
    if (candidates.size() <= kInPlace) {
        std::copy(candidates.begin(), candidates.end(), in_place);
        ordered = {in_place, candidates.size()};
    } else {
        spill.assign(candidates.begin(), candidates.end());
        ordered = spill;
    }
    if (ordered.size() > 1)
        std::sort(ordered.begin(), ordered.end(),
                  [](const Collider* a, const Collider* b) { return a->registration() < b->registration(); });
    bool found = false;
    float best = max_distance;
    for (Collider* c : ordered)
        if (c) found |= TryHit(c, origin, d, best, hit, layer_mask);
    return found;
}

void Physics::Remove(Collider* c) {
    std::erase(colliders_, c);
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

int Physics::LiveIndex(const Collider* c) const {
    auto it = std::find(live_.begin(), live_.end(), c);
    return it == live_.end() ? -1 : static_cast<int>(it - live_.begin());
}

bool Physics::LiveOverlap(std::size_t i, std::size_t j) const {
    return ShapesOverlap(live_[i]->shape, live_shapes_[i], live_[j]->shape, live_shapes_[j]);
}

void Physics::FindEntries() {
    // Sweep along x: volumes sorted by the low end of their bounding sphere, so a volume's scan ends
    // at the first one that starts beyond its high end.
    sweep_.resize(live_.size());
    for (std::size_t i = 0; i < live_.size(); ++i) sweep_[i] = i;
    auto low = [&](std::size_t i) { return live_shapes_[i].center.x - live_shapes_[i].bound; };
    std::sort(sweep_.begin(), sweep_.end(), [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
    entered_.clear();
    for (std::size_t s = 0; s < sweep_.size(); ++s) {
        std::size_t i = sweep_[s];
        float high = live_shapes_[i].center.x + live_shapes_[i].bound;
        for (std::size_t t = s + 1; t < sweep_.size() && low(sweep_[t]) <= high; ++t) {
            std::size_t j = sweep_[t];
            Collider* a = live_[i];
            Collider* b = live_[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            std::pair<const Collider*, const Collider*> key =
                std::less<const Collider*>{}(a, b) ? std::pair<const Collider*, const Collider*>{a, b}
                                                   : std::pair<const Collider*, const Collider*>{b, a};
            if (!LiveOverlap(i, j) || touching_.count(key)) continue;
            touching_.insert(key);
            entered_.push_back(std::minmax(i, j));
        }
    }
    // Entries are told in the order of the volumes' registration, whatever order the sweep met them in.
    std::sort(entered_.begin(), entered_.end());
}

void Physics::DispatchContacts() {
    live_.clear();
    live_shapes_.clear();
    for (Collider* c : colliders_)
        if (c->contacts && c->live()) {
            live_.push_back(c);
            live_shapes_.push_back(c->worldShape());
        }
    // Pairs that stopped touching (or whose volumes were switched off) can enter again later.
    std::erase_if(touching_, [&](const auto& p) {
        int i = LiveIndex(p.first), j = LiveIndex(p.second);
        return i < 0 || j < 0 || !LiveOverlap(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
    });
    FindEntries();
    auto tell = [](GameObject& o, Collider& other) {
        // Index loop: a handler may add components.
        for (std::size_t i = 0; i < o.components().size(); ++i)
            if (Component* comp = o.components()[i].get(); comp->isActiveAndEnabled())
                comp->OnTriggerEnter(other);
    };
    for (auto [i, j] : entered_) {
        tell(live_[i]->gameObject(), *live_[j]);
        tell(live_[j]->gameObject(), *live_[i]);
    }
}

}  // namespace engine
