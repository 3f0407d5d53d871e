#pragma once
#include "platform/Component.h"

// Keeps its object `distancia` units straight ahead of the main camera, turned as the camera is,
// so a trophy stays on a panel however the camera moves.
class PosicionadorPuntoTrofeo : public engine::Component {
public:
    float distancia = 3.0f;

    void Update() override;
};
