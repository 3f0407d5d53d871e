#pragma once
#include "platform/Component.h"

// Keeps a HUD rectangle over the minimap square (which is sized from the screen width, so anchors
// alone cannot follow it); its children draw the frame.
class MarcoMinimapaVisor : public engine::Component {
public:
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};
