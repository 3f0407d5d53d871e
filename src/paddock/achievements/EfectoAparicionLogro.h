#pragma once
#include "platform/Component.h"
#include "platform/RectTransform.h"

namespace engine {
class Image;
}

// The achievement picture grows in and fades up each time it is switched on, so every new message
// reads as new even when the picture stays the same.
class EfectoAparicionLogro : public engine::Component {
public:
    float duracion = 0.35f;
    float escala_inicial = 0.6f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Aplicar(float progreso);
    engine::Image* imagen_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    engine::Vec2 tamano_final_{};
    float tiempo_ = 0.0f;
};
