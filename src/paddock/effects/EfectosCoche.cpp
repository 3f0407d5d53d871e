#include "effects/EfectosCoche.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"

namespace {
// Sway is looks only, so it draws from the cosmetic stream.
float VelocidadAlAzar() {
    return engine::Engine::Get().cosmeticRandom().Real(0.2f, 0.5f);
}
}  // namespace

void EfectosCoche::Start() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (engine::GameObject* logica = engine::Engine::Get().Find("GameLogic"))
        script_gestionador_salida = logica->GetComponent<GestionadorSalida>();
    derecha = engine::Engine::Get().cosmeticRandom().Int(0, 1) == 1;
    izquierda = !derecha;
    velocidad_desplazamiento = VelocidadAlAzar();
}

void EfectosCoche::Update() {
    if (!carroceria || !script_gestionador_salida || !script_gestionador_salida->salida_permitida) return;
    if (script_coche && script_coche->en_parada) return;
    engine::Vec3 p = carroceria->transform().localPosition;
    if (p.x < -rango) {
        derecha = true;
        izquierda = false;
        velocidad_desplazamiento = VelocidadAlAzar();
    } else if (p.x > rango) {
        derecha = false;
        izquierda = true;
        velocidad_desplazamiento = VelocidadAlAzar();
    }
    p.x += velocidad_desplazamiento * engine::Time::deltaTime() * (derecha ? 1.0f : -1.0f);
    carroceria->transform().localPosition = p;
}
