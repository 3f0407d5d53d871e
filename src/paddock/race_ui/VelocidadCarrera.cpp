#include "race_ui/VelocidadCarrera.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/GameLogic.h"
#include "settings/AjustesJuego.h"

int VelocidadCarrera::VelocidadInicial() {
    int v = AjustesJuego::valores().velocidad_carrera;
    return EsVelocidad(v) ? v : 1;
}

bool VelocidadCarrera::EsVelocidad(int v) {
    return std::find(kVelocidades.begin(), kVelocidades.end(), v) != kVelocidades.end();
}

float VelocidadCarrera::EscalaNormal() {
    if (!engine::Engine::Exists()) return 1.0f;
    const auto* control = engine::Engine::Get().FindComponent<VelocidadCarrera>();
    return control ? static_cast<float>(control->velocidad) : 1.0f;
}

void VelocidadCarrera::Reanudar() {
    engine::Time::SetTimeScale(EscalaNormal());
}

void VelocidadCarrera::Awake() {
    velocidad = 0;  // so that the first choice is shown and taken
    EstablecerVelocidad(VelocidadInicial());
}

void VelocidadCarrera::OnDestroy() {
    // The next scene starts at normal speed, however this race was left.
    if (engine::Time::timeScale() > 1.0f) engine::Time::SetTimeScale(1.0f);
}

int VelocidadCarrera::Indice() const {
    auto it = std::find(kVelocidades.begin(), kVelocidades.end(), velocidad);
    return it == kVelocidades.end() ? 0 : static_cast<int>(it - kVelocidades.begin());
}

void VelocidadCarrera::BotonVelocidadCarrera() {
    EstablecerVelocidad(kVelocidades[static_cast<std::size_t>(Indice() + 1) % kVelocidades.size()]);
}

void VelocidadCarrera::BotonSubirVelocidadCarrera() {
    int i = std::min(Indice() + 1, static_cast<int>(kVelocidades.size()) - 1);
    EstablecerVelocidad(kVelocidades[static_cast<std::size_t>(i)]);
}

void VelocidadCarrera::BotonBajarVelocidadCarrera() {
    EstablecerVelocidad(kVelocidades[static_cast<std::size_t>(std::max(Indice() - 1, 0))]);
}

void VelocidadCarrera::EstablecerVelocidad(int v) {
    if (!EsVelocidad(v)) return;
    velocidad = v;
    if (guitext_velocidad) guitext_velocidad->text = std::to_string(v) + "\u00d7";
    // Paused, the clock stays stopped and the race takes the speed when it runs again; a race that is
    // over finishes at normal speed.
    bool terminada = script_gamelogic && script_gamelogic->final_carrera;
    if (engine::Time::timeScale() > 0.0f && !terminada) engine::Time::SetTimeScale(static_cast<float>(v));
}
