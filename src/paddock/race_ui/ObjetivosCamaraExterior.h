#pragma once
#include "platform/Component.h"

namespace engine {
class ChaseCamera;
}

// Gives the chase camera of "CamaraExterior" its two targets on the player's car, "ObjetivoCamara"
// (front view, index 0) and "ObjetivoCamaraTrasera" (rear view, index 1), and starts on the rear one.
// Add it before the chase camera so that the camera starts with its targets.
class ObjetivosCamaraExterior : public engine::Component {
public:
    engine::ChaseCamera* camara = nullptr;

    void Start() override;
};
