#pragma once
#include "platform/Component.h"
#include "platform/Quaternion.h"

class Coche;

// Spins the wheel groups with the car's speed. The wheels are only looked at, so while no frame is
// drawn just their angle is kept, and they are turned to it on the frames that are.
class Ruedas : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* ruedas_delanteras = nullptr;
    engine::GameObject* ruedas_traseras = nullptr;

    void Start() override;
    void Update() override;
    // Degrees the wheels have turned about their axle, within a turn either way.
    float giro() const { return giro_; }

private:
    engine::Quaternion reposo_{};  // the wheels' rotation before any spin
    float giro_ = 0.0f;
};
