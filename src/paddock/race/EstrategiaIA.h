#pragma once
#include "career/TipoNeumatico.h"
#include "platform/Component.h"

class ClimaCarrera;
class GameLogic;
class Neumaticos;

// A computer car's race strategy: the starting compound from the weather, and once a second the
// decision to stop and which compound to fit then.
//
// Template order: add EstrategiaIA after the car's Coche and Neumaticos.
class EstrategiaIA : public engine::Component {
public:
    // Tyres below this condition call for a stop.
    static constexpr float kEstadoNeumaticosParada = 20.0f;
    // Closer than this to the rain, a car on dry tyres waits for the rain before stopping.
    static constexpr float kMargenAntesLluvia = 90.0f;

    bool efectuar_parada = false;
    TipoNeumatico neumaticos_a_montar_en_proxima_parada = TipoNeumatico::medios;
    // Frame time gathered towards the next decision (one decision per second).
    float tiempo_ejecucion_bloque_codigo = 0.375f;
    Neumaticos* script_neumaticos = nullptr;  // editor (falls back to the Neumaticos on this object)
    ClimaCarrera* script_clima_carrera = nullptr;
    GameLogic* script_gamelogic = nullptr;

    void Start() override;
    void Update() override;

    bool GetEfectuarParada() const { return efectuar_parada; }
    void SetEfectuarParada(bool b) { efectuar_parada = b; }
    // Used by a computer engine failure: a stop with the compound already chosen.
    void SetEfectuarParada() { efectuar_parada = true; }
    TipoNeumatico GetNeumaticosAMontarEnProximaParadaIA() const {
        return neumaticos_a_montar_en_proxima_parada;
    }

    void EstablecerNeumaticosInicioCarrera();
    // A random dry compound while at least two laps remain after this one, super-softs at the end.
    TipoNeumatico SeleccionarNeumaticosSecosAlAzar();
    // Extreme or intermediate rain tyres, 50/50.
    TipoNeumatico SeleccionarNeumaticosLluviaAlAzar();
    // One stop decision (run once a second by Update).
    void DecidirParada();

private:
    void PlanificarParada(TipoNeumatico neumatico);
    void DecidirParadaSeco();
    int VueltaActual() const;
};
