#pragma once
#include "platform/Component.h"

namespace engine {
class Image;
}

// The achievement picture fades up each time it is switched on, so every new message reads as new
// even when the picture stays the same (its zoom does the size).
class EfectoAparicionLogro : public engine::Component {
public:
    float duracion = 0.35f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Aplicar(float progreso);
    engine::Image* imagen_ = nullptr;
    float tiempo_ = 0.0f;
};
