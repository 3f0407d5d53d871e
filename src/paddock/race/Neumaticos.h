#pragma once
#include <string>

#include "career/TipoConduccion.h"
#include "career/TipoNeumatico.h"
#include "platform/Component.h"

class ClimaCarrera;
class Coche;
class GestionadorSalida;

// A car's tyres: the mounted compound, its condition (100 new, 0 worn out) and the rate at which the
// condition falls. The speed model and the strategy read the condition; a pit stop renews it.
//
// Template order: add Neumaticos after the car's Coche, so that at scene start a computer car's
// driving style (Coche::conduccion_seleccionada_ia) has already been drawn.
class Neumaticos : public engine::Component {
public:
    // Wear never runs slower than this, whatever the sum of the terms.
    static constexpr float kDesgasteMinimo = 0.2f;
    static constexpr float kDesgasteMaximoMostrado = 10.0f;
    // Condition points lost per second = rate x this factor.
    static constexpr float kFactorDesgastePorSegundo = 0.2f;

    TipoNeumatico neumaticos_montados = TipoNeumatico::medios;  // editor
    float estado_neumaticos = 100.0f;
    float desgaste_neumaticos = 0.0f;
    float minimo_valor_desgaste_neumaticos = kDesgasteMinimo;
    // Random per car and race, drawn at creation in [-0.1, 0.1].
    float modificador_carrera_desgaste = 0.0f;
    // Player's car: -(tyre skill of the hired driver) / 1000.
    float parametro_habilidad_piloto_desgaste = 0.0f;
    TipoConduccion conduccion_seleccionada = TipoConduccion::equilibrado;
    // Player's car: the selected championship car 0..2; computer cars keep 0.
    int coche_seleccionado = 0;
    Coche* script_coche = nullptr;  // editor (falls back to the Coche on this object)
    Coche* script_coche_player = nullptr;
    GestionadorSalida* script_gestionar_salida = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Mounts compound 0..5; any other value is ignored.
    void SetNeumaticosMontados(int indice_neumatico);
    TipoNeumatico GetNeumaticosMontados() const { return neumaticos_montados; }
    float GetEstadoNeumaticos() const { return estado_neumaticos; }
    void RestaurarEstadoNeumaticos() { estado_neumaticos = 100.0f; }
    void RecalcularParametrosNeumaticos();
    // The wear rate held within [0.2, 10], as the car status menu shows it.
    float GetCoeficienteDesgasteNeumaticos() const;
    // Display name of the mounted compound in the current language.
    std::string GetNombreNeumaticos() const;

    // Base rate of a compound in a driving style, with the dry-track penalty of the rain tyres.
    static float DesgasteBase(TipoNeumatico neumatico, TipoConduccion conduccion, bool pista_seca);
    static bool EsNeumaticoLluvia(TipoNeumatico neumatico);

private:
    bool EsCochePlayer() const;
    bool PistaSeca() const;
    void BuscarReferencias();
};
