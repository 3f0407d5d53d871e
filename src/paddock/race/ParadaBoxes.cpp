/*
 * Runs one car's pit stop as a routine that prepares, waits out the drawn time and finishes. A
 * computer car gets its new tyres before the wait, the player's car after it, when the fuel is
 * restored too. Coche holds the state both halves share, with en_parada blocking a second stop,
 * and the events report progress to subscribers.
 */
#include "race/ParadaBoxes.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/EstrategiaIA.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"

bool ParadaBoxes::QuiereIrABoxes(const Coche& coche) {
    return !coche.soy_player && coche.script_estrategia_ia && coche.script_estrategia_ia->GetEfectuarParada();
}

bool ParadaBoxes::PuedeIniciarParada(const Coche& coche) {
    if (coche.en_parada) return false;
    return coche.soy_player || QuiereIrABoxes(coche);
}

float ParadaBoxes::SortearTiempoParada(float tiempo_parada_boxes) {
    return engine::Engine::Get().random().Real(tiempo_parada_boxes - kVariacionTiempoParada,
                                               tiempo_parada_boxes + kVariacionTiempoParada);
}

// The car is held by reference across the wait, so it must outlive the routine.
engine::Routine ParadaBoxes::EfectuarParada(Coche& coche) {
    coche.en_parada = true;
    ++numero_paradas;
    tiempo_inicio_ultima_parada = engine::Time::time();
    if (coche.particulas_fallo_motor) coche.particulas_fallo_motor->SetActive(false);

    if (coche.soy_player)
        PrepararParadaPlayer(coche);
    else
        PrepararParadaIA(coche);
    entrada_boxes.Emitir(NombrePiloto(coche));

    // Game time: while the tyre menu holds the race paused, the stop does not run.
    co_await engine::WaitSeconds{coche.tiempo_parada};

    FinalizarCambioNeumaticos(coche);
    if (coche.fallo_motor) {
        // Only a failed engine is repaired; a worn one keeps its condition.
        coche.fallo_motor = false;
        coche.estado_motor = 100.0f;
    }
    // Cleared after the tyres and engine are done, so PuedeIniciarParada refuses a new stop until
    // then.
    coche.en_parada = false;
    coche.ir_a_boxes = false;
}

void ParadaBoxes::PrepararParadaPlayer(Coche& coche) {
    parada_iniciada.Emitir();
    coche.tiempo_parada = SortearTiempoParada(coche.tiempo_parada_boxes);
    parada_en_curso.Emitir(coche.tiempo_parada);
    // A pit-stop time of 5.2 draws from 4.7 to 5.7; a draw of 5.0 or less stores the fixed record
    // value, not the time drawn.
    if (coche.tiempo_parada <= kTiempoParadaRecord) DatosGenerales::record_pitstop = kValorRecordPitstop;
}

void ParadaBoxes::PrepararParadaIA(Coche& coche) {
    parada_iniciada.Emitir();
    coche.tiempo_parada = SortearTiempoParada(coche.tiempo_parada_boxes);
    parada_en_curso.Emitir(coche.tiempo_parada);
    EstrategiaIA* estrategia = coche.script_estrategia_ia;
    if (Neumaticos* neumaticos = coche.script_neumaticos) {
        if (estrategia)
            neumaticos->SetNeumaticosMontados(
                static_cast<int>(estrategia->GetNeumaticosAMontarEnProximaParadaIA()));
        neumaticos->RestaurarEstadoNeumaticos();
        neumaticos->RecalcularParametrosNeumaticos();
    }
    // Without this the plan would stay set, and PuedeIniciarParada would allow another stop once
    // en_parada is cleared.
    if (estrategia) estrategia->SetEfectuarParada(false);
}

void ParadaBoxes::FinalizarCambioNeumaticos(Coche& coche) {
    Neumaticos* neumaticos = coche.script_neumaticos;
    // PrepararParadaIA has already fitted a computer car's tyres, so they are only reported here,
    // and the return skips the refuel. On this path parada_finalizada goes out before
    // salida_boxes; for the player's car it goes out after.
    if (!coche.soy_player) {
        parada_finalizada.Emitir();
        if (neumaticos) salida_boxes.Emitir(NombrePiloto(coche), neumaticos->GetNeumaticosMontados());
        return;
    }
    if (neumaticos) {
        // The compound the player chose in the tyre menu.
        neumaticos->SetNeumaticosMontados(static_cast<int>(DatosCoches::neumaticos_seleccionados));
        salida_boxes.Emitir(NombrePiloto(coche), neumaticos->GetNeumaticosMontados());
        neumaticos->RestaurarEstadoNeumaticos();
        neumaticos->RecalcularParametrosNeumaticos();
    }
    parada_finalizada.Emitir();
    if (coche.script_deposito_gasolina) coche.script_deposito_gasolina->RestaurarDepositoGasolina();
}

std::string ParadaBoxes::NombrePiloto(const Coche& coche) {
    // A car without a driver component gives an empty name, so the banner events still go out.
    return coche.script_piloto ? coche.script_piloto->GetNombrePiloto() : std::string();
}
