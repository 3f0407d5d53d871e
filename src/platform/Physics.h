#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Vec3.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// Ray casts and contact volumes over every live collider. A race has a few dozen volumes, so every
// query simply tests them all.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Nearest hit along the ray within `max_distance` on the layers in `layer_mask` (bit n = layer n).
    bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                 std::uint32_t layer_mask = kAllLayers) const;
    // Finds new overlaps between contact volumes and tells both objects once per entry.
    void DispatchContacts();

    void Add(Collider* c) { colliders_.push_back(c); }
    void Remove(Collider* c);
    std::size_t colliderCount() const { return colliders_.size(); }

    static bool Overlap(const Collider& a, const Collider& b);

private:
    std::vector<Collider*> colliders_;
    std::vector<Collider*> live_;  // this frame's switched-on contact volumes (kept to reuse its memory)
    std::set<std::pair<const Collider*, const Collider*>> touching_;
};

}  // namespace engine
