#include "race_ui/SonidoCochePlayer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"

void SonidoCochePlayer::Start() {
    engine::Engine& e = engine::Engine::Get();
    if (!script_coche_player)
        if (engine::GameObject* o = e.FindWithTag("Player")) script_coche_player = o->GetComponent<Coche>();
    if (engine::GameObject* o = e.Find("SonidoMotorPlayer"))
        sonido_motor_player = o->GetComponent<engine::AudioSource>();
    if (engine::GameObject* o = e.Find("GameLogic"))
        script_gestionador_salida = o->GetComponent<GestionadorSalida>();
    if (sonido_motor_player) sonido_motor_player->Play();
}

// Each band divides by less than the one below, so the pitch falls at 50, 60 and 80 like a gear change.
float SonidoCochePlayer::DivisorTono(float velocidad) {
    if (velocidad < 50.0f) return 100.0f;
    if (velocidad < 60.0f) return 90.0f;
    if (velocidad < 70.0f) return 80.0f;
    if (velocidad < 80.0f) return 70.0f;
    return 100.0f;
}

void SonidoCochePlayer::Update() {
    if (!sonido_motor_player || !script_coche_player) return;
    bool salida = script_gestionador_salida && script_gestionador_salida->salida_permitida;
    if (script_coche_player->en_parada || !salida) {
        sonido_motor_player->pitch = 0.2f;
        return;
    }
    float v = script_coche_player->velocidad;
    float objetivo = v / DivisorTono(v);
    float paso = std::clamp(0.5f * engine::Time::deltaTime(), 0.0f, 1.0f);
    float tono = sonido_motor_player->pitch + (objetivo - sonido_motor_player->pitch) * paso;
    sonido_motor_player->pitch = std::clamp(tono, 0.2f, 1.0f);
}
