#pragma once
#include "platform/Component.h"

// Turns its object about its up axis at a steady rate (degrees per second of game time).
class Rotor : public engine::Component {
public:
    float velocidad_rotacion = 90.0f;

    void Update() override;
    bool LooksOnly() const override { return true; }
};
