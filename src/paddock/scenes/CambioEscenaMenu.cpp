#include "scenes/CambioEscenaMenu.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/Utilidades.h"

engine::AudioSource* CambioEscenaMenu::BuscarPulsacion() {
    engine::GameObject* o = engine::Engine::Get().FindAny("SonidoPulsacion");
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

float CambioEscenaMenu::DuracionPulsacion(const engine::AudioSource* pulsacion) {
    return pulsacion ? pulsacion->clipLength() : 0.0f;
}

void CambioEscenaMenu::Cargar(engine::Component& quien, engine::AudioSource* pulsacion,
                              const std::string& escena) {
    Utilidades::ActivarSonido(pulsacion);
    CargarSinPulsacion(quien, pulsacion, escena);
}

void CambioEscenaMenu::CargarSinPulsacion(engine::Component& quien, const engine::AudioSource* pulsacion,
                                          const std::string& escena) {
    quien.StartRoutine(Utilidades::CargarEscena(escena, DuracionPulsacion(pulsacion)));
}
