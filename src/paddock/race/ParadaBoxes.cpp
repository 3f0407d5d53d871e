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
#include "race_ui/GUICarrera.h"
#include "race_ui/IndicadorProgresoCambioRuedas.h"
#include "race_ui/MensajesCarrera.h"
#include "texts/TextoJuego.h"

namespace {
// Banner look of the pit messages.
constexpr int kIconoMensajeBoxes = 0;
constexpr int kColorMensajeBoxes = 0;
}  // namespace

void ParadaBoxes::Vincular(Coche& coche) {
    script_gui_carrera = coche.script_guicarrera;
    script_mensajes_carrera = coche.script_mensajes_carrera;
    script_indicador_progreso = coche.script_indicador_progreso_cambio_ruedas;
    engine::Engine& motor = engine::Engine::Get();
    if (engine::GameObject* logica = motor.Find("GameLogic")) {
        if (!script_gui_carrera) script_gui_carrera = logica->GetComponent<GUICarrera>();
        if (!script_mensajes_carrera) script_mensajes_carrera = logica->GetComponent<MensajesCarrera>();
    }
    if (!coche.soy_player) return;
    // The car hides the indicator at its scene start, so look among hidden objects too.
    if (!script_indicador_progreso)
        if (engine::GameObject* objeto = motor.FindAny("IndicadorProgresoCambioNeumaticos"))
            script_indicador_progreso = objeto->GetComponent<IndicadorProgresoCambioRuedas>();
    if (script_indicador_progreso) indicador_progreso = &script_indicador_progreso->gameObject();
}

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

engine::Routine ParadaBoxes::EfectuarParada(Coche& coche) {
    coche.en_parada = true;
    ++numero_paradas;
    tiempo_inicio_ultima_parada = engine::Time::time();
    if (coche.particulas_fallo_motor) coche.particulas_fallo_motor->SetActive(false);

    if (coche.soy_player)
        PrepararParadaPlayer(coche);
    else
        PrepararParadaIA(coche);
    MostrarMensaje(coche, TextoJuego::mensajes_carrera_0);

    // Game time: while the tyre menu holds the race paused, the stop does not run.
    co_await engine::WaitSeconds{coche.tiempo_parada};

    FinalizarCambioNeumaticos(coche);
    if (coche.fallo_motor) {
        // Only a failed engine is repaired; a worn one keeps its condition.
        coche.fallo_motor = false;
        coche.estado_motor = 100.0f;
    }
    coche.en_parada = false;
    coche.ir_a_boxes = false;
}

void ParadaBoxes::PrepararParadaPlayer(Coche& coche) {
    if (script_gui_carrera) script_gui_carrera->BotonAbrirMenuEstrategiaNeumaticos();
    coche.tiempo_parada = SortearTiempoParada(coche.tiempo_parada_boxes);
    if (indicador_progreso) indicador_progreso->SetActive(true);
    if (script_indicador_progreso) script_indicador_progreso->Iniciar();
    if (coche.tiempo_parada <= kTiempoParadaRecord) DatosGenerales::record_pitstop = kValorRecordPitstop;
}

void ParadaBoxes::PrepararParadaIA(Coche& coche) {
    coche.tiempo_parada = SortearTiempoParada(coche.tiempo_parada_boxes);
    EstrategiaIA* estrategia = coche.script_estrategia_ia;
    if (Neumaticos* neumaticos = coche.script_neumaticos) {
        if (estrategia)
            neumaticos->SetNeumaticosMontados(
                static_cast<int>(estrategia->GetNeumaticosAMontarEnProximaParadaIA()));
        neumaticos->RestaurarEstadoNeumaticos();
        neumaticos->RecalcularParametrosNeumaticos();
    }
    if (estrategia) estrategia->SetEfectuarParada(false);
}

void ParadaBoxes::FinalizarCambioNeumaticos(Coche& coche) {
    Neumaticos* neumaticos = coche.script_neumaticos;
    if (!coche.soy_player) {
        if (script_gui_carrera) script_gui_carrera->EstablecerHUDNeumaticosMontados();
        if (neumaticos)
            MostrarMensaje(coche,
                           std::string(TextoJuego::mensajes_carrera_1) + neumaticos->GetNombreNeumaticos());
        return;
    }
    if (neumaticos) {
        // The compound the player chose in the tyre menu.
        neumaticos->SetNeumaticosMontados(static_cast<int>(DatosCoches::neumaticos_seleccionados));
        MostrarMensaje(coche,
                       std::string(TextoJuego::mensajes_carrera_1) + neumaticos->GetNombreNeumaticos());
        neumaticos->RestaurarEstadoNeumaticos();
        neumaticos->RecalcularParametrosNeumaticos();
    }
    if (script_gui_carrera) script_gui_carrera->EstablecerHUDNeumaticosMontados();
    if (coche.script_deposito_gasolina) coche.script_deposito_gasolina->RestaurarDepositoGasolina();
}

void ParadaBoxes::MostrarMensaje(const Coche& coche, const std::string& texto) {
    if (!script_mensajes_carrera) return;
    const std::string nombre = coche.script_piloto ? coche.script_piloto->GetNombrePiloto() : std::string();
    script_mensajes_carrera->MostrarNuevoMensaje(nombre + texto, kIconoMensajeBoxes, kColorMensajeBoxes);
}
