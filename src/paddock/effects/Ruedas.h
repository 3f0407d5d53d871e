#pragma once
#include "platform/Component.h"
#include "platform/Quaternion.h"

class Coche;

// Spins the wheel groups with the car's speed: looks only, so it runs while frames are drawn.
class Ruedas : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* ruedas_delanteras = nullptr;
    engine::GameObject* ruedas_traseras = nullptr;

    void Start() override;
    void Update() override;
    bool LooksOnly() const override { return true; }
    // Degrees the wheels have turned about their axle, within a turn either way.
    float giro() const { return giro_; }

private:
    engine::Quaternion reposo_{};  // the wheels' rotation before any spin
    float giro_ = 0.0f;
};
