#pragma once
#include "platform/Component.h"

class Coche;

// Turns the car body back to straight after an incident, then switches itself off.
class EnderezarCoche : public engine::Component {
public:
    engine::GameObject* mesh_coche = nullptr;
    float smooth = 2.0f;
    Coche* script_coche = nullptr;

    void Update() override;
    // Only the body mesh turns; the car and its volume stay as the race left them.
    bool LooksOnly() const override { return true; }
};
