/*
 * Burns the player's fuel frame by frame once the start is allowed, pausing while the car is in
 * its pit stop.
 */
#include "race/DepositoGasolina.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"

void DepositoGasolina::Awake() {
    BuscarReferencias();
}

void DepositoGasolina::Start() {
    BuscarReferencias();
}

// Called from both Awake and Start, so an object not found the first time gets a second try;
// references already set are kept.
void DepositoGasolina::BuscarReferencias() {
    if (!script_coche_player) script_coche_player = GetComponent<Coche>();
    if (!script_gestionar_salida)
        if (engine::GameObject* logica = engine::Engine::Get().Find("GameLogic"))
            script_gestionar_salida = logica->GetComponent<GestionadorSalida>();
}

void DepositoGasolina::Update() {
    if (!script_gestionar_salida || !script_gestionar_salida->salida_permitida) return;
    if (!script_coche_player || script_coche_player->en_parada) return;
    if (estado_deposito_gasolina <= 0.0f) return;
    // Speed times frame time is the distance: at velocidad 50, one second burns 50 * 0.002 = 0.1.
    estado_deposito_gasolina -=
        engine::Time::deltaTime() * script_coche_player->velocidad * kConsumoPorUnidad;
    estado_deposito_gasolina = std::clamp(estado_deposito_gasolina, 1.0f, 100.0f);
}

float DepositoGasolina::GetEstadoDepositoGasolina() const {
    return std::clamp(estado_deposito_gasolina, 1.0f, 100.0f);
}
