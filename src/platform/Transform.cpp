#include "platform/Transform.h"

namespace engine {

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* up = parent();
    Vec3 in_parent = up ? up->InverseTransformPoint(world) : world;
    Vec3 p = localRotation.Inverse() * (in_parent - localPosition);
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(p.x, localScale.x), safe(p.y, localScale.y), safe(p.z, localScale.z)};
}

void Transform::SetPositionUnderParent(const Vec3& world) {
    localPosition = parent_->InverseTransformPoint(world);
}

void Transform::SetRotationUnderParent(const Quaternion& world) {
    localRotation = (parent_->rotation().Inverse() * world).Normalized();
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace engine
