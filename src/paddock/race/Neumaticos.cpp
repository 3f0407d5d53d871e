/*
 * Computes a wear rate for one car and lowers its tyre condition by it every frame. Awake draws
 * the random term and looks for the other components, Start looks again, loads the driving style
 * and calls RecalcularParametrosNeumaticos, and Update applies the rate once the start has been
 * given and while the car is not in a stop. The rate is a stored value, so a change of compound,
 * style, setup or track state has no effect on wear until RecalcularParametrosNeumaticos runs
 * again.
 */
#include "race/Neumaticos.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"
#include "texts/TextoJuego.h"

namespace {

// Base wear by compound (rows) and driving style (columns: conservador, equilibrado, apretar).
constexpr float kDesgastePorCompuesto[6][3] = {
    {1.8f, 1.9f, 2.0f},  // super_blandos
    {1.6f, 1.7f, 1.8f},  // blandos
    {1.4f, 1.5f, 1.6f},  // medios
    {1.2f, 1.3f, 1.4f},  // duros
    {1.2f, 1.3f, 1.4f},  // lluvia_intermedios
    {1.2f, 1.3f, 1.4f},  // lluvia_extrema
};
// Rain tyres wear faster on a dry track.
constexpr float kPenalizacionIntermediosSeco = 0.5f;
constexpr float kPenalizacionExtremaSeco = 1.0f;
// The 2022 car is lighter on its tyres.
constexpr int kCoche2022 = 2;
// Subtracted from the rate. It reaches the player's car alone, because Start loads the selected
// car only there.
constexpr float kBonificacionCoche2022 = 0.1f;
constexpr int kHabilidadDesgasteNeumaticos = 2;

}  // namespace

void Neumaticos::Awake() {
    modificador_carrera_desgaste = engine::Engine::Get().random().Real(-0.1f, 0.1f);
    BuscarReferencias();
}

// Fills only the references that are still null, so it can run twice and keeps those assigned in
// the editor.
void Neumaticos::BuscarReferencias() {
    engine::Engine& motor = engine::Engine::Get();
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche_player)
        if (engine::GameObject* player = motor.FindWithTag("Player"))
            script_coche_player = player->GetComponent<Coche>();
    if (engine::GameObject* logica = motor.Find("GameLogic")) {
        if (!script_gestionar_salida) script_gestionar_salida = logica->GetComponent<GestionadorSalida>();
        if (!script_clima_carrera) script_clima_carrera = logica->GetComponent<ClimaCarrera>();
    }
}

void Neumaticos::Start() {
    // Cars created after this one (or the player's own car) may not have existed at creation.
    BuscarReferencias();
    if (EsCochePlayer()) {
        // The sign makes skill reduce wear: a value of 80 gives -0.08. The cast comes before the
        // division so that the fraction is kept.
        parametro_habilidad_piloto_desgaste =
            -static_cast<float>(DatosPilotos::GetValorHabilidadPilotos(kHabilidadDesgasteNeumaticos,
                                                                       DatosPilotos::GetPilotoContratado())) /
            1000.0f;
        conduccion_seleccionada = DatosGenerales::conduccion_seleccionada;
        coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    } else if (script_coche) {
        conduccion_seleccionada = script_coche->conduccion_seleccionada_ia;
    }
    // Has to come last, since it uses the skill term and the selected car loaded above.
    RecalcularParametrosNeumaticos();
}

void Neumaticos::Update() {
    // Without a GestionadorSalida the tyres do not wear at all.
    if (!script_gestionar_salida || !script_gestionar_salida->salida_permitida) return;
    if (script_coche && script_coche->en_parada) return;
    // The floor is applied here and not when the rate is computed, so negative terms can never
    // make the tyres recover.
    if (desgaste_neumaticos < minimo_valor_desgaste_neumaticos)
        desgaste_neumaticos = minimo_valor_desgaste_neumaticos;
    // At a rate of 1.5 the loss is 1.5 x 0.2 = 0.3 points per second, so a new set lasts about 333
    // seconds.
    estado_neumaticos -= desgaste_neumaticos * engine::Time::deltaTime() * kFactorDesgastePorSegundo;
    estado_neumaticos = std::clamp(estado_neumaticos, 0.0f, 100.0f);
}

// Changes the compound alone: the condition and the wear rate stay as they were until
// RestaurarEstadoNeumaticos and RecalcularParametrosNeumaticos are called.
void Neumaticos::SetNeumaticosMontados(int indice_neumatico) {
    if (indice_neumatico < 0 || indice_neumatico > 5) return;
    neumaticos_montados = static_cast<TipoNeumatico>(indice_neumatico);
}

// Both indices are clamped, so a value outside the enums uses the nearest row or column.
// Intermediates driven in equilibrado on a dry track give 1.3 + 0.5 = 1.8.
float Neumaticos::DesgasteBase(TipoNeumatico neumatico, TipoConduccion conduccion, bool pista_seca) {
    const int n = std::clamp(static_cast<int>(neumatico), 0, 5);
    const int c = std::clamp(static_cast<int>(conduccion), 0, 2);
    float desgaste = kDesgastePorCompuesto[n][c];
    if (pista_seca) {
        if (neumatico == TipoNeumatico::lluvia_intermedios) desgaste += kPenalizacionIntermediosSeco;
        if (neumatico == TipoNeumatico::lluvia_extrema) desgaste += kPenalizacionExtremaSeco;
    }
    return desgaste;
}

bool Neumaticos::EsNeumaticoLluvia(TipoNeumatico neumatico) {
    return neumatico == TipoNeumatico::lluvia_intermedios || neumatico == TipoNeumatico::lluvia_extrema;
}

// Builds the rate from the table on each call, so repeated calls do not pile up modifiers. For the
// player with medium tyres, equilibrado and car 2: 1.5 - 0.1, plus a random 0.05 and a skill term
// of -0.08, gives 1.37 with no setup modifier.
void Neumaticos::RecalcularParametrosNeumaticos() {
    const bool player = EsCochePlayer();
    if (player) conduccion_seleccionada = DatosGenerales::conduccion_seleccionada;
    // A computer car's style is fixed for the race; taking it again here keeps the rate right whichever
    // component of the car starts first.
    else if (script_coche)
        conduccion_seleccionada = script_coche->conduccion_seleccionada_ia;
    float desgaste = DesgasteBase(neumaticos_montados, conduccion_seleccionada, PistaSeca());
    if (coche_seleccionado == kCoche2022) desgaste -= kBonificacionCoche2022;
    if (player) {
        const float ajustes = script_coche ? script_coche->modificador_desgaste_neumaticos : 0.0f;
        desgaste = modificador_carrera_desgaste + desgaste + ajustes + parametro_habilidad_piloto_desgaste;
        // Halves the complete sum, modifiers included: 1.37 becomes 0.685.
        if (DatosGenerales::modo == TipoModo::entrenamiento) desgaste *= 0.5f;
    } else {
        // The player's setup wear modifier applies to the whole field.
        const float ajustes_player =
            script_coche_player ? script_coche_player->modificador_desgaste_neumaticos : 0.0f;
        desgaste = desgaste + ajustes_player + modificador_carrera_desgaste;
    }
    desgaste_neumaticos = desgaste;
}

// Clamps a copy for display; the stored rate is left alone and may lie outside these limits.
float Neumaticos::GetCoeficienteDesgasteNeumaticos() const {
    return std::clamp(desgaste_neumaticos, kDesgasteMinimo, kDesgasteMaximoMostrado);
}

std::string Neumaticos::GetNombreNeumaticos() const {
    switch (neumaticos_montados) {
        case TipoNeumatico::super_blandos:
            return TextoJuego::titulo_neumaticos_super_blandos;
        case TipoNeumatico::blandos:
            return TextoJuego::titulo_neumaticos_blandos;
        case TipoNeumatico::medios:
            return TextoJuego::titulo_neumaticos_medios;
        case TipoNeumatico::duros:
            return TextoJuego::titulo_neumaticos_duros;
        case TipoNeumatico::lluvia_intermedios:
            return TextoJuego::titulo_neumaticos_lluvia_intermedios;
        case TipoNeumatico::lluvia_extrema:
            return TextoJuego::titulo_neumaticos_lluvia_extrema;
    }
    // Reached only if the stored value is none of the six compounds; the name is then empty.
    return {};
}

bool Neumaticos::EsCochePlayer() const {
    return gameObject().tag == "Player";
}

// With no ClimaCarrera the track counts as dry, the same default the speed model uses, so wear and
// pace agree.
bool Neumaticos::PistaSeca() const {
    return script_clima_carrera ? script_clima_carrera->pista_seca : true;
}
