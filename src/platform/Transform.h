#pragma once
#include "platform/Quaternion.h"
#include "platform/Vec3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent; world values are derived on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition{};
    Quaternion localRotation{};
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quaternion::Euler(e)); }
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vec3& e) { localRotation = Quaternion::Euler(e); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    // Turns the object so that its forward axis points at `target`, with its up axis towards `up`.
    void LookAt(const Vec3& target, const Vec3& up = Vec3::Up());
    void Translate(const Vec3& delta_world) { SetPosition(position() + delta_world); }
    void Rotate(const Vec3& euler_local) { localRotation = localRotation * Quaternion::Euler(euler_local); }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return rotation().Inverse() * world; }

private:
    GameObject& owner_;
};

}  // namespace engine
