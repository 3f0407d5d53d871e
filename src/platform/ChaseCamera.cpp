#include "platform/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {
namespace {
constexpr float kRad2Deg = 57.29577951308232f;

float Yaw(const Vec3& forward) {
    return std::atan2(forward.x, forward.z) * kRad2Deg;
}

float LerpAngle(float a, float b, float t) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * t;
}
}  // namespace

GameObject* ChaseCamera::target() const {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(targets.size())) return nullptr;
    GameObject* t = targets[static_cast<std::size_t>(targetIndex)];
    return t && !t->destroyed() ? t : nullptr;
}

void ChaseCamera::SetTarget(int index) {
    if (index >= 0 && index < static_cast<int>(targets.size())) targetIndex = index;
}

void ChaseCamera::SetTarget(GameObject* object) {
    targets = {object};
    targetIndex = 0;
}

void ChaseCamera::Snap() {
    GameObject* t = target();
    if (!t) return;
    Place(Yaw(t->transform().forward()), t->transform().position().y + height);
}

void ChaseCamera::LateUpdate() {
    // Only drawn frames run this step: after a stretch without them the camera starts again at rest.
    std::uint64_t frame = Engine::Get().clock().frameCount();
    bool resumed = frame > last_frame_ + 1;
    last_frame_ = frame;
    if (resumed) {
        Snap();
        return;
    }
    GameObject* t = target();
    if (!t) return;
    float dt = Engine::Get().clock().deltaTime();
    float wanted_yaw = Yaw(t->transform().forward());
    float wanted_y = t->transform().position().y + height;
    float yaw = LerpAngle(Yaw(transform().position() - t->transform().position()) + 180.0f, wanted_yaw,
                          std::clamp(rotationDamping * dt, 0.0f, 1.0f));
    float y = transform().position().y;
    y += (wanted_y - y) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    Place(yaw, y);
}

void ChaseCamera::Place(float yaw, float y) {
    GameObject* t = target();
    Vec3 at = t->transform().position();
    Vec3 back = Quaternion::Euler(0, yaw, 0) * Vec3::Forward();
    Vec3 p = at - back * distance;
    p.y = y;
    transform().SetPosition(p);
    transform().LookAt(at + Vec3::Up() * lookHeight);
}

}  // namespace engine
