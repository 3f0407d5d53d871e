#pragma once
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/Collider.h"
#include "platform/Vec3.h"

namespace engine {

class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// Ray casts and contact volumes over every live collider. A full cast tests every volume (a bounding
// sphere first); a caller that knows which few can be hit casts among those only. Contacts are found
// by a sweep along x over the switched-on contact volumes.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Nearest hit along the ray within `max_distance` on the layers in `layer_mask` (bit n = layer n).
    // A volume the ray starts inside is not hit.
    bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                 std::uint32_t layer_mask = kAllLayers) const;
    // The same cast tried against `candidates` only, for a caller that knows no other volume can be
    // hit. They are tried in the order the full cast would, so equal distances resolve alike.
    bool RaycastAmong(std::span<Collider* const> candidates, const Vec3& origin, const Vec3& direction,
                      float max_distance, RaycastHit& hit, std::uint32_t layer_mask = kAllLayers) const;
    // Finds new overlaps between contact volumes and tells both objects once per entry.
    void DispatchContacts();

    void Add(Collider* c) {
        c->registration_ = next_registration_++;
        colliders_.push_back(c);
    }
    void Remove(Collider* c);
    std::size_t colliderCount() const { return colliders_.size(); }

    static bool Overlap(const Collider& a, const Collider& b);

private:
    // Tries one volume against the ray; `best` shrinks to the nearest hit so far.
    static bool TryHit(Collider* c, const Vec3& origin, const Vec3& d, float& best, RaycastHit& hit,
                       std::uint32_t layer_mask);
    // The index of `c` among this frame's live contact volumes, or -1.
    int LiveIndex(const Collider* c) const;
    bool LiveOverlap(std::size_t i, std::size_t j) const;
    // This frame's new overlaps among the live volumes, as pairs of their indices.
    void FindEntries();

    std::vector<Collider*> colliders_;
    std::uint64_t next_registration_ = 0;
    // This frame's switched-on contact volumes and their world shapes: nothing moves while contacts
    // are found, so each shape is worked out once (the vectors are kept to reuse their memory).
    std::vector<Collider*> live_;
    std::vector<Collider::WorldShape> live_shapes_;
    std::vector<std::size_t> sweep_;
    std::vector<std::pair<std::size_t, std::size_t>> entered_;
    std::set<std::pair<const Collider*, const Collider*>> touching_;
};

}  // namespace engine
