#pragma once
#include "platform/Component.h"

// Carries the menu camera's orientation from one menu scene to the next: it starts where the last
// menu scene left it and hands on where it is at the end of every frame.
class MantenerRotacionPosicionEntreEscenas : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;
};
