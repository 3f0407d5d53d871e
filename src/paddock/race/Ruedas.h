#pragma once
#include "platform/Component.h"

class Coche;

// Spins the wheel groups with the car's speed.
class Ruedas : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* ruedas_delanteras = nullptr;
    engine::GameObject* ruedas_traseras = nullptr;

    void Update() override;
};
