/*
 * Blends the three lane buttons between their normal and pulse colours along a cosine wave while
 * `activo` is set. `Mostrar`, called by the `espera_carril` subscription made in `Start`, flips
 * that flag together with the banner and puts the normal colour back.
 */
#include "race_ui/AvisoEleccionCarril.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "race/ControlCocheUsuario.h"

namespace {
engine::Color Mezcla(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void AvisoEleccionCarril::Start() {
    Mostrar(false);
    if (script_control_coche_usuario)
        script_control_coche_usuario->espera_carril.Suscribir([this](bool esperando) { Mostrar(esperando); });
}

void AvisoEleccionCarril::Update() {
    if (!activo) return;
    float fase = 2.0f * std::numbers::pi_v<float> * kPulsosPorSegundo * engine::Time::unscaledTime();
    // The cosine keeps the blend within 0 to 1: 0.5 - 0.5 = 0 at the start of a cycle, 0.5 + 0.5 =
    // 1 halfway through.
    PintarBotones(0.5f - 0.5f * std::cos(fase));
}

void AvisoEleccionCarril::Mostrar(bool mostrar) {
    activo = mostrar;
    if (cartel && cartel->activeSelf() != mostrar) cartel->SetActive(mostrar);
    PintarBotones(0.0f);
}

void AvisoEleccionCarril::PintarBotones(float mezcla) {
    for (engine::Image* fondo : fondos_botones_carril)
        if (fondo) fondo->color = Mezcla(color_normal, color_pulso, mezcla);
}
