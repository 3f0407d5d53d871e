#include "achievements/EfectoAparicionLogro.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Image.h"

void EfectoAparicionLogro::Awake() {
    imagen_ = GetComponent<engine::Image>();
    rect_ = GetComponent<engine::RectTransform>();
    if (rect_) tamano_final_ = rect_->sizeDelta;
}

void EfectoAparicionLogro::OnEnable() {
    tiempo_ = 0.0f;
    Aplicar(0.0f);
}

void EfectoAparicionLogro::Update() {
    if (tiempo_ >= duracion) return;
    tiempo_ += engine::Engine::Get().clock().unscaledDeltaTime();
    Aplicar(std::clamp(tiempo_ / duracion, 0.0f, 1.0f));
}

void EfectoAparicionLogro::Aplicar(float progreso) {
    // Eases out: quick at first, settling on the final size.
    float suave = 1.0f - (1.0f - progreso) * (1.0f - progreso);
    if (imagen_) imagen_->SetOpacity(suave);
    if (rect_) {
        float escala = escala_inicial + (1.0f - escala_inicial) * suave;
        rect_->sizeDelta = {tamano_final_.x * escala, tamano_final_.y * escala};
    }
}
