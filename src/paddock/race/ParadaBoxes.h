#pragma once
#include <string>

#include "career/TipoNeumatico.h"
#include "common/Evento.h"
#include "platform/Routine.h"

class Coche;

// ---------------------------------------------------------------------------------------------------
// What Coche does with this helper (one ParadaBoxes per car, the member `parada_boxes`):
//
//  1. Every node reached (frame loop, before choosing the next node):
//       - a computer car whose strategy wants a stop goes for the pits:
//             if (ParadaBoxes::QuiereIrABoxes(*this)) ir_a_boxes = true;
//       - on its own stop node (waypoint_activo->GetEsPuntoParadaPitLane(nombre_coche)):
//             if (ParadaBoxes::PuedeIniciarParada(*this)) EfectuarParada();
//     where Coche::EfectuarParada() is just
//             StartRoutine(parada_boxes.EfectuarParada(*this));
//     (en_parada is set in the routine's first step, before StartRoutine returns, so the check
//     cannot start a second stop in the next frames.)
//  2. While `en_parada` is set the car stands still and its target speed is 0 (Coche's own rules);
//     tyres and fuel stop wearing by themselves (they read Coche::en_parada).
//
// The routine reads and writes these Coche fields: en_parada, ir_a_boxes, tiempo_parada,
// tiempo_parada_boxes, soy_player, fallo_motor, estado_motor, particulas_fallo_motor, script_neumaticos,
// script_piloto, script_deposito_gasolina, script_estrategia_ia. The stop's moments go out through
// the events below; the HUD and the banner subscribe to them.
// ---------------------------------------------------------------------------------------------------

// The pit-stop routine of one car: stand for the stop time, fit the tyres, refuel the player's car,
// repair a failed engine, and raise the stop's moments for the HUD and the banner.
class ParadaBoxes {
public:
    // The stop time varies this much either side of the team's pit-stop time.
    static constexpr float kVariacionTiempoParada = 0.5f;
    // A player's stop this short counts for the fast-stop achievement.
    static constexpr float kTiempoParadaRecord = 5.0f;
    static constexpr float kValorRecordPitstop = 4.9f;

    // Stops made this race and the game time at which the last one began (for reports).
    int numero_paradas = 0;
    float tiempo_inicio_ultima_parada = -1.0f;

    // The stop's moments, in this order: the car stands in its box (before its time is drawn), the
    // work runs for the drawn time (seconds), the new tyres are on (just before the car leaves).
    Evento<> parada_iniciada;
    Evento<float> parada_en_curso;
    Evento<> parada_finalizada;
    // For the race banner: the driver (by name) enters the pits, and leaves on the compound just
    // fitted (a car without tyres says nothing as it leaves).
    Evento<const std::string&> entrada_boxes;
    Evento<const std::string&, TipoNeumatico> salida_boxes;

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
    static std::string NombrePiloto(const Coche& coche);
};
