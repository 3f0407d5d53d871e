#pragma once
#include "platform/Component.h"

class Coche;

// The dust trail and side spray of a car: both start hidden, and this component then switches
// itself off.
class EfectoEstelaTierra : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* particulas_estela_tierra = nullptr;
    engine::GameObject* particulas_laterales = nullptr;

    void Start() override;
};
