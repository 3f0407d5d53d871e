#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {

// A box or sphere volume in the object's local frame. Ray casts hit it; with `contacts` on it also
// reports overlap entries to the components of both objects (once per entry).
class Collider : public Component {
public:
    enum class Shape { Box, Sphere };

    Collider();
    ~Collider() override;

    static Collider* AddBox(GameObject& o, const Vec3& size, const Vec3& center = {});
    static Collider* AddSphere(GameObject& o, float radius, const Vec3& center = {});

    Shape shape = Shape::Box;
    Vec3 center{};
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // sphere
    bool contacts = false;
    bool raycastTarget = true;
    // A volume that never moves (the road): its world shape is worked out once and kept.
    bool isStatic = false;

    // The volume in world space: centre, axes and half sizes (box) or radius (sphere), with the
    // radius of a sphere around it for quick rejection.
    struct WorldShape {
        Vec3 center;
        Vec3 axis[3];
        float half[3];
        float radius;
        float bound;
    };
    WorldShape worldShape() const;

    // Usable by queries: enabled and on an active object.
    bool live() const { return isActiveAndEnabled(); }

    // Volumes that were registered earlier come first in every query.
    std::uint64_t registration() const { return registration_; }

private:
    friend class Physics;
    std::uint64_t registration_ = 0;
    WorldShape Compute() const;
    mutable WorldShape cached_{};
    mutable bool cache_valid_ = false;
};

}  // namespace engine
