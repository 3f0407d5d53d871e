#pragma once
#include "platform/Component.h"

// Keeps its object unrotated in the world (a label upright under a turning parent).
class MantenerRotacion : public engine::Component {
public:
    void Update() override;
    bool LooksOnly() const override { return true; }
};
