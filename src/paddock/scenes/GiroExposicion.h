#pragma once
#include "platform/Component.h"

// Turns its object (the showroom camera's rig) slowly about the vertical; only for the eye, so headless runs
// leave it out.
class GiroExposicion : public engine::Component {
public:
    float grados_por_segundo = 10.0f;

    void Update() override;
    bool LooksOnly() const override { return true; }
};
