#pragma once
#include "platform/Component.h"

// Swings its object about the vertical between -angulo_maximo and +angulo_maximo degrees.
class GiroPeriodico : public engine::Component {
public:
    float velocidad_rotacion = 1.0f;
    float angulo_maximo = 10.0f;

    void Update() override;
    bool LooksOnly() const override { return true; }
};
