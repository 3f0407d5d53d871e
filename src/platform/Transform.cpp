#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 p = localRotation * Vec3::Scale(local, localScale) + localPosition;
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* up = parent();
    Vec3 in_parent = up ? up->InverseTransformPoint(world) : world;
    Vec3 p = localRotation.Inverse() * (in_parent - localPosition);
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(p.x, localScale.x), safe(p.y, localScale.y), safe(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* up = parent();
    localPosition = up ? up->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* up = parent();
    localRotation = up ? (up->rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vec3::Scale(up->lossyScale(), localScale) : localScale;
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace engine
