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
    Transform* parent() const { return parent_; }

    Vec3 localPosition{};
    Quaternion localRotation{};
    Vec3 localScale{1, 1, 1};

    // The world values of an object at the top of the hierarchy are its local ones: those stay inline,
    // as the race asks for them many times a frame.
    Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
    void SetPosition(const Vec3& world) {
        if (parent_)
            SetPositionUnderParent(world);
        else
            localPosition = world;
    }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    void SetRotation(const Quaternion& world) {
        if (parent_)
            SetRotationUnderParent(world);
        else
            localRotation = world;
    }
    Vec3 lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale) : localScale; }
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

    Vec3 TransformPoint(const Vec3& local) const {
        Vec3 p = localRotation * Vec3::Scale(local, localScale) + localPosition;
        return parent_ ? parent_->TransformPoint(p) : p;
    }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return rotation().Inverse() * world; }

private:
    void SetPositionUnderParent(const Vec3& world);
    void SetRotationUnderParent(const Quaternion& world);

    friend class GameObject;  // keeps parent_ in step with the object's parent
    GameObject& owner_;
    Transform* parent_ = nullptr;
};

}  // namespace engine
