#include "race_ui/GestionadorSonido.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/GestionadorSalida.h"

namespace {
void Silenciar(engine::AudioSource* s, bool silencio) {
    if (s) s->mute = silencio;
}
}  // namespace

void GestionadorSonido::Start() {
    if (!script_gestionar_salida)
        if (engine::GameObject* gl = engine::Engine::Get().Find("GameLogic"))
            script_gestionar_salida = gl->GetComponent<GestionadorSalida>();
    StartRoutine(SecuenciaSalida());
}

engine::Routine GestionadorSonido::SecuenciaSalida() {
    if (sonido_salida) sonido_salida->Play();
    co_await engine::WaitSeconds{5.0f};
    if (sonido_coches_fondo) sonido_coches_fondo->Play();
}

void GestionadorSonido::Update() {
    if (script_gestionar_salida && script_gestionar_salida->salida_permitida && sonido_salida &&
        sonido_salida->isPlaying())
        sonido_salida->Stop();
}

void GestionadorSonido::ActivarEfectosSonidos(bool b) {
    for (engine::AudioSource* s : {sonido_motor_player, sonido_derrape_player, sonido_coches_fondo,
                                   sonido_ambiente_0, sonido_ambiente_1, sonido_viento})
        Silenciar(s, !b);
    if (!b) {
        Silenciar(sonido_salida, true);
        return;
    }
    bool salida = script_gestionar_salida && script_gestionar_salida->salida_permitida;
    if (salida && sonido_salida && sonido_salida->isPlaying())
        sonido_salida->Stop();
    else
        Silenciar(sonido_salida, false);
}
