#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// Hides its own object `tiempo` seconds of game time after the scene starts.
class DesactivarPorTiempo : public engine::Component {
public:
    float tiempo = 1.0f;

    void Start() override;

private:
    engine::Routine Ocultar();
};
