#pragma once
#include <string>

#include "platform/Routine.h"

namespace engine {
class GameObject;
}
class Coche;
class GUICarrera;
class IndicadorProgresoCambioRuedas;
class MensajesCarrera;

// ---------------------------------------------------------------------------------------------------
// What Coche does with this helper (one ParadaBoxes per car, the member `parada_boxes`):
//
//  1. Scene start, after the car has linked "GameLogic" and its own components
//     (script_neumaticos, script_piloto, script_deposito_gasolina, script_estrategia_ia):
//         parada_boxes.Vincular(*this);
//  2. Every node reached (frame loop, before choosing the next node):
//       - a computer car whose strategy wants a stop goes for the pits:
//             if (ParadaBoxes::QuiereIrABoxes(*this)) ir_a_boxes = true;
//       - on its own stop node (waypoint_activo->GetEsPuntoParadaPitLane(nombre_coche)):
//             if (ParadaBoxes::PuedeIniciarParada(*this)) EfectuarParada();
//     where Coche::EfectuarParada() is just
//             StartRoutine(parada_boxes.EfectuarParada(*this));
//     (en_parada is set in the routine's first step, before StartRoutine returns, so the check
//     cannot start a second stop in the next frames.)
//  3. While `en_parada` is set the car stands still and its target speed is 0 (Coche's own rules);
//     tyres and fuel stop wearing by themselves (they read Coche::en_parada).
//
// The routine reads and writes these Coche fields: en_parada, ir_a_boxes, tiempo_parada,
// tiempo_parada_boxes, soy_player, fallo_motor, estado_motor, particulas_fallo_motor, script_neumaticos,
// script_piloto, script_deposito_gasolina, script_estrategia_ia; Vincular takes script_guicarrera,
// script_mensajes_carrera and script_indicador_progreso_cambio_ruedas when Coche has them, and
// otherwise finds them itself ("GameLogic", "IndicadorProgresoCambioNeumaticos").
// ---------------------------------------------------------------------------------------------------

// The pit-stop routine of one car: stand for the stop time, fit the tyres, refuel the player's car,
// repair a failed engine, and tell the HUD and the banner.
class ParadaBoxes {
public:
    // The stop time varies this much either side of the team's pit-stop time.
    static constexpr float kVariacionTiempoParada = 0.5f;
    // A player's stop this short counts for the fast-stop achievement.
    static constexpr float kTiempoParadaRecord = 5.0f;
    static constexpr float kValorRecordPitstop = 4.9f;

    GUICarrera* script_gui_carrera = nullptr;
    MensajesCarrera* script_mensajes_carrera = nullptr;
    // Player's car only: the pit-stop progress indicator and its scene object.
    engine::GameObject* indicador_progreso = nullptr;
    IndicadorProgresoCambioRuedas* script_indicador_progreso = nullptr;

    // Stops made this race and the game time at which the last one began (for reports).
    int numero_paradas = 0;
    float tiempo_inicio_ultima_parada = -1.0f;

    // Finds the HUD, the banner and (player's car) the progress indicator.
    void Vincular(Coche& coche);
    // A computer car whose strategy has planned a stop heads for the pits.
    static bool QuiereIrABoxes(const Coche& coche);
    // On its own stop node: the player's car always stops, a computer car only with a planned stop;
    // never while already standing.
    static bool PuedeIniciarParada(const Coche& coche);
    // The stop routine (timed; start it with Coche's StartRoutine).
    engine::Routine EfectuarParada(Coche& coche);
    // Length of one stop: uniform in [pit-stop time - 0.5, pit-stop time + 0.5].
    static float SortearTiempoParada(float tiempo_parada_boxes);

private:
    void PrepararParadaPlayer(Coche& coche);
    void PrepararParadaIA(Coche& coche);
    void FinalizarCambioNeumaticos(Coche& coche);
    void MostrarMensaje(const Coche& coche, const std::string& texto);
};
