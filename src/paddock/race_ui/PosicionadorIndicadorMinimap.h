#pragma once
#include "platform/Component.h"

// Lifts a computer car's minimap marker by its number, so the markers overlap in a fixed order.
class PosicionadorIndicadorMinimap : public engine::Component {
public:
    engine::GameObject* indicador = nullptr;

    void Start() override;
};
