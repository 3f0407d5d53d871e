#include "achievements/EfectoAparicionLogro.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Image.h"

void EfectoAparicionLogro::Awake() {
    imagen_ = GetComponent<engine::Image>();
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
    // Eases out: quick at first, settling on full opacity.
    float suave = 1.0f - (1.0f - progreso) * (1.0f - progreso);
    if (imagen_) imagen_->SetOpacity(suave);
}
