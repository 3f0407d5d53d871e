#pragma once
#include <vector>

#include "platform/Component.h"

namespace engine {

// A damped follow camera: stays `distance` behind and `height` above the chosen target, turning and
// climbing smoothly after it (each step closes the gap by clamp(damping x frame time, 0, 1)), and
// looks at a point `lookHeight` above the target. It follows only while frames are drawn (headless
// runs leave it where it started) and snaps behind the target when drawing starts.
class ChaseCamera : public Component {
public:
    std::vector<GameObject*> targets;
    int targetIndex = 0;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float lookHeight = 1.0f;

    GameObject* target() const;
    void SetTarget(int index);
    // Follows this object only.
    void SetTarget(GameObject* object);
    void SetDistance(float d) { distance = d; }
    void SetHeight(float h) { height = h; }
    // Jumps to the resting place behind the target at once.
    void Snap();

    void Start() override { Snap(); }
    void LateUpdate() override;

private:
    void Place(float yaw, float y);
    bool waiting_ = false;
};

}  // namespace engine
