#pragma once
#include "platform/Component.h"

// Puts the circuit model it sits on into the layer the minimap camera draws.
class EstablecerLayerCircuitoMinimap : public engine::Component {
public:
    void Start() override;
};
