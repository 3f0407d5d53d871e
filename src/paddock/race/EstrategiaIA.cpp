/*
 * Picks a computer car's tyres and decides when it wants a pit stop. Start mounts the first
 * compound and preselects the next one; from then on Update runs DecidirParada at intervals,
 * weighing tyre condition, mounted compound and weather. The outcome is left in efectuar_parada
 * and neumaticos_a_montar_en_proxima_parada for other code to read.
 */
#include "race/EstrategiaIA.h"

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/ClimaCarrera.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"

namespace {
constexpr float kIntervaloDecision = 1.0f;
}

void EstrategiaIA::Start() {
    if (!script_neumaticos) script_neumaticos = GetComponent<Neumaticos>();
    if (engine::GameObject* logica = engine::Engine::Get().Find("GameLogic")) {
        if (!script_clima_carrera) script_clima_carrera = logica->GetComponent<ClimaCarrera>();
        if (!script_gamelogic) script_gamelogic = logica->GetComponent<GameLogic>();
    }
    EstablecerNeumaticosInicioCarrera();
}

void EstrategiaIA::Update() {
    tiempo_ejecucion_bloque_codigo += engine::Time::deltaTime();
    if (tiempo_ejecucion_bloque_codigo > kIntervaloDecision) {
        // Restarting from zero drops the overshoot, so decisions come slightly more than a second
        // apart. The counter begins at 0.375, which brings the first one after about 0.625 s.
        tiempo_ejecucion_bloque_codigo = 0.0f;
        DecidirParada();
    }
}

int EstrategiaIA::VueltaActual() const {
    // Without a GameLogic the race counts as being on lap 1.
    return script_gamelogic ? script_gamelogic->GetLap() : 1;
}

// In a 10-lap race the draw is random up to lap 7 (7 + 2 < 10); from lap 8 on it is super_blandos.
TipoNeumatico EstrategiaIA::SeleccionarNeumaticosSecosAlAzar() {
    // Too late in the race for a long stint: the softest compound.
    if (VueltaActual() + 2 < DatosGenerales::numero_vueltas_circuito)
        return static_cast<TipoNeumatico>(engine::Engine::Get().random().Int(0, 3));
    return TipoNeumatico::super_blandos;
}

TipoNeumatico EstrategiaIA::SeleccionarNeumaticosLluviaAlAzar() {
    return engine::Engine::Get().random().Int(0, 1) == 0 ? TipoNeumatico::lluvia_intermedios
                                                         : TipoNeumatico::lluvia_extrema;
}

void EstrategiaIA::EstablecerNeumaticosInicioCarrera() {
    if (!script_neumaticos) return;
    const bool plan_lluvia = script_clima_carrera && script_clima_carrera->clima == Clima::lluvioso;
    if (plan_lluvia) {
        const TipoNeumatico inicio = script_clima_carrera->lloviendo ? SeleccionarNeumaticosLluviaAlAzar()
                                                                     : SeleccionarNeumaticosSecosAlAzar();
        script_neumaticos->SetNeumaticosMontados(static_cast<int>(inicio));
        // A wet race preselects rain tyres even when the car starts on dry ones. The choice has to
        // exist from the start because SetEfectuarParada() without a compound uses whatever is
        // stored here.
        neumaticos_a_montar_en_proxima_parada = SeleccionarNeumaticosLluviaAlAzar();
    } else {
        script_neumaticos->SetNeumaticosMontados(static_cast<int>(SeleccionarNeumaticosSecosAlAzar()));
        neumaticos_a_montar_en_proxima_parada = SeleccionarNeumaticosSecosAlAzar();
    }
    script_neumaticos->RecalcularParametrosNeumaticos();
}

void EstrategiaIA::PlanificarParada(TipoNeumatico neumatico) {
    efectuar_parada = true;
    neumaticos_a_montar_en_proxima_parada = neumatico;
}

void EstrategiaIA::DecidirParadaSeco() {
    if (script_neumaticos->estado_neumaticos < kEstadoNeumaticosParada)
        PlanificarParada(SeleccionarNeumaticosSecosAlAzar());
}

void EstrategiaIA::DecidirParada() {
    // A pending stop keeps its compound; without this return a new random one could replace it at
    // each decision.
    if (efectuar_parada || !script_neumaticos) return;
    // No stops in the player's last two laps.
    if (VueltaActual() + 1 >= DatosGenerales::numero_vueltas_circuito) return;

    const ClimaCarrera* clima = script_clima_carrera;
    // True only with a non-null clima, which is what makes the later dereferences valid. When it
    // is true but rain is neither falling nor over, the rain is still ahead: at 120 to go the wear
    // rule applies, at 60 (under kMargenAntesLluvia) nothing is decided.
    const bool lluvioso = clima && clima->clima == Clima::lluvioso;
    // In the rain, dry tyres call for a stop whatever their condition, while rain tyres wait until
    // they drop below 20.
    if (lluvioso && clima->lloviendo) {
        if (!Neumaticos::EsNeumaticoLluvia(script_neumaticos->neumaticos_montados) ||
            script_neumaticos->estado_neumaticos < kEstadoNeumaticosParada)
            PlanificarParada(SeleccionarNeumaticosLluviaAlAzar());
    } else if (lluvioso && clima->lluvia_finalizada) {
        // Once the rain is over, rain tyres come off at once and dry ones go back to the wear
        // rule.
        if (Neumaticos::EsNeumaticoLluvia(script_neumaticos->neumaticos_montados))
            PlanificarParada(SeleccionarNeumaticosSecosAlAzar());
        else
            DecidirParadaSeco();
    } else if (!lluvioso || clima->tiempo_inicio_lluvia >= kMargenAntesLluvia) {
        // Close to the rain a car waits for it rather than fit dry tyres again.
        DecidirParadaSeco();
    }
}
