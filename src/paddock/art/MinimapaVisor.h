#pragma once
#include "platform/Component.h"

// Keeps the minimap camera in its screen square as the window changes size: side 0.2 x width, left
// edge at 0.19 x width, top edge 0.3 sides below the top of the screen.
class MinimapaVisor : public engine::Component {
public:
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};
