/*
 * Turns button presses into orders for the player's car: a lane press sets its current lane, a pit
 * press flips its stop request. Both pass through BotonesBloqueados first, so nothing happens
 * until Start has found the car. The pit-lane calls close and reopen the buttons through
 * desactivar_botones_carriles, and CambiarEspera tells subscribers when the wait for a lane begins
 * or ends.
 */
#include "race/ControlCocheUsuario.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"

void ControlCocheUsuario::Awake() {
    if (!sonido_boton)
        if (engine::GameObject* sonido = engine::Engine::Get().Find("SonidoPulsacion"))
            sonido_boton = sonido->GetComponent<engine::AudioSource>();
}

void ControlCocheUsuario::Start() {
    if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
    // Slot 0 is the player's car, so the array must be filled before this runs; a null there keeps
    // the buttons locked.
    if (script_instanciador_players)
        script_coche_player = script_instanciador_players->array_scripts_coches[0];
    MostrarIconoPitstop(false);
}

bool ControlCocheUsuario::BotonesBloqueados() const {
    // Switched off during an incident; locked inside the pit lane.
    return !enabled() || desactivar_botones_carriles || !script_coche_player;
}

void ControlCocheUsuario::ElegirCarril(int carril) {
    if (BotonesBloqueados()) return;
    SonidoPulsacion();
    script_coche_player->SetCarrilActual(carril);
    if (icono_mano_botones_carriles) icono_mano_botones_carriles->SetActive(false);
    CambiarEspera(false);
}

void ControlCocheUsuario::BotonPararEnBoxes() {
    if (BotonesBloqueados()) return;
    boton_ir_a_boxes_activado = !boton_ir_a_boxes_activado;
    SonidoPulsacion();
    script_coche_player->ir_a_boxes = boton_ir_a_boxes_activado;
    MostrarIconoPitstop(boton_ir_a_boxes_activado);
    if (boton_ir_a_boxes_activado && icono_mano_boxes) icono_mano_boxes->SetActive(false);
}

void ControlCocheUsuario::DesactivarBotonesCarrilesEntradaPitlane() {
    desactivar_botones_carriles = true;
    // Only the button's own flag is cleared, so the first press after the pit lane requests a stop
    // instead of cancelling one.
    boton_ir_a_boxes_activado = false;
    MostrarIconoPitstop(false);
    CambiarEspera(false);
}

void ControlCocheUsuario::ActivarBotonesCarriles() {
    desactivar_botones_carriles = false;
    if (icono_mano_botones_carriles) icono_mano_botones_carriles->SetActive(true);
    CambiarEspera(true);
}

void ControlCocheUsuario::CambiarEspera(bool esperando) {
    // Only changes are emitted; otherwise the calls repeated every frame in the pit lane would
    // flood the subscribers.
    if (esperando == esperando_carril) return;
    esperando_carril = esperando;
    espera_carril.Emitir(esperando);
}

void ControlCocheUsuario::EstablecerIconoBotones(int c) {
    for (engine::Image* icono : array_iconos_player)
        if (icono) icono->SetEnabled(false);
    if (c >= 0 && c < 3 && array_iconos_player[static_cast<std::size_t>(c)])
        array_iconos_player[static_cast<std::size_t>(c)]->SetEnabled(true);
}

void ControlCocheUsuario::SonidoPulsacion() {
    if (sonido_boton) sonido_boton->Play();
}

void ControlCocheUsuario::MostrarIconoPitstop(bool visible) {
    if (icono_pitstop) icono_pitstop->SetEnabled(visible);
}
