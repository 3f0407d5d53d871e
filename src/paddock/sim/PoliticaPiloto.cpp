/*
 * Plays the player's side of a race by giving orders through OrdenesPiloto. On each frame Aplicar
 * makes sure the links belong to the loaded scene, then clears the central panels and the tyre
 * menu. Only an automatic policy goes on to the driving style, the pit stops and the lanes, and a
 * skilled one hands the last two to piloto_habil_. Menus are handled through what is visible on
 * screen: one method opens the style menu and another answers it when it is found open.
 */
#include "sim/PoliticaPiloto.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/OrdenesPiloto.h"
#include "track/Waypoint.h"

namespace {
template <class T>
T* BuscarEnEscena(engine::Engine& engine) {
    for (engine::GameObject* o : engine.AllObjects())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

bool Visible(engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

// The engine warning of the HUD lights below this condition (only the aggressive style wears the
// engine, and nothing but a repair after a failure restores it).
constexpr float kMotorForzado = 10.0f;
// The tyre warning: below this the car loses speed, and a stop is due.
constexpr float kNeumaticosGastados = 20.0f;
// A set runs from new down to the warning, and a little below it on the way to the pit entry.
constexpr float kVidaUtilNeumaticos = 100.0f - kNeumaticosGastados + 10.0f;
}  // namespace

bool PoliticaPiloto::Vincular(engine::Engine& engine) {
    if (vinculada_ && escena_vinculada_ == engine.sceneLoads()) return true;
    // The assignment below resets the whole object, so no link into the previous scene survives,
    // nor do the remembered lane and the state of piloto_habil_. What has to last must be saved
    // before it and put back after it.
    std::optional<TipoConduccion> elegida = conduccion_elegida_;
    *this = PoliticaPiloto(automatica_, habil_);
    // The style chosen for the run stays chosen in a race that replaces the first one.
    conduccion_elegida_ = elegida;
    escena_vinculada_ = engine.sceneLoads();
    // From here on an early exit leaves vinculada_ false, so the search is repeated on the next
    // frame until the race is found.
    engine_ = &engine;
    engine::GameObject* logica = engine.Find("GameLogic");
    if (!logica) return false;
    game_logic_ = logica->GetComponent<GameLogic>();
    gui_ = logica->GetComponent<GUICarrera>();
    control_ = logica->GetComponent<ControlCocheUsuario>();
    clima_ = logica->GetComponent<ClimaCarrera>();
    central_ = BuscarEnEscena<MensajeCentralInformacion>(engine);
    if (gui_ && gui_->menu_estrategia_neumaticos)
        menu_neumaticos_ =
            gui_->menu_estrategia_neumaticos->GetComponentInChildren<MenuEstrategiaNeumaticos>(true);
    menu_conduccion_ = BuscarEnEscena<MenuEstrategiaConduccion>(engine);
    // Read only while empty: later on the shared style may be the gentler one set by CuidarMotor,
    // which must not be taken for the player's choice.
    if (!conduccion_elegida_) conduccion_elegida_ = DatosGenerales::conduccion_seleccionada;
    // Slot 0 of the race's cars is the player's.
    player_ = game_logic_ ? game_logic_->array_scripts_coches_carrera[0] : nullptr;
    vinculada_ = game_logic_ && player_;
    return vinculada_;
}

void PoliticaPiloto::Aplicar(engine::Engine& engine) {
    if (!Vincular(engine) || game_logic_->final_carrera) return;
    CerrarPaneles();
    AtenderMenuNeumaticos();
    if (!automatica_) return;
    // The open menu is answered before CuidarMotor may open it, so opening and choosing do not
    // fall in the same call.
    AtenderMenuConduccion();
    CuidarMotor();
    if (habil_) {
        if (control_) piloto_habil_.Aplicar(engine, *game_logic_, *player_, *control_, engine.clock().time());
        return;
    }
    PedirParadaSiHaceFalta();
    ElegirCarrilTrasRecuperacion();
}

void PoliticaPiloto::Dar(OrdenesPiloto::Orden orden, int valor) {
    OrdenesPiloto::Dar(*engine_, orden, valor);
}

// One order is given per frame however many panels are visible; any that stay open are met again
// on the next one.
void PoliticaPiloto::CerrarPaneles() {
    if (!gui_ || !central_) return;
    for (engine::GameObject* panel : gui_->array_paneles_informacion)
        if (Visible(panel)) {
            Dar(OrdenesPiloto::Orden::cerrar_aviso);
            return;
        }
}

void PoliticaPiloto::AtenderMenuNeumaticos() {
    if (!gui_ || !Visible(gui_->menu_estrategia_neumaticos)) return;
    // The compound has to be ordered before the menu is closed. Without the automatic policy the
    // menu closes with no choice made.
    if (automatica_ && menu_neumaticos_) Dar(OrdenesPiloto::Orden::elegir_neumaticos, NeumaticoParaLaPista());
    Dar(OrdenesPiloto::Orden::cerrar_menus);
}

// With apretar chosen, an engine at 9 gives equilibrado and one at 10 gives apretar again. Any
// other choice is kept whatever the state of the engine.
TipoConduccion PoliticaPiloto::ConduccionDeseada() const {
    TipoConduccion elegida = conduccion_elegida_.value_or(DatosGenerales::conduccion_seleccionada);
    bool aviso_motor = player_->estado_motor < kMotorForzado;
    return aviso_motor && elegida == TipoConduccion::apretar ? TipoConduccion::equilibrado : elegida;
}

// Opens the style menu as a player would; the choice is made once it shows, in the next frame.
void PoliticaPiloto::CuidarMotor() {
    if (!gui_ || !menu_conduccion_ || DatosGenerales::conduccion_seleccionada == ConduccionDeseada()) return;
    if (!Visible(gui_->menu_estrategia_conduccion)) Dar(OrdenesPiloto::Orden::abrir_menu_conduccion);
}

void PoliticaPiloto::AtenderMenuConduccion() {
    if (!gui_ || !menu_conduccion_ || !Visible(gui_->menu_estrategia_conduccion)) return;
    Dar(OrdenesPiloto::Orden::elegir_conduccion, static_cast<int>(ConduccionDeseada()));
    Dar(OrdenesPiloto::Orden::cerrar_menus);
}

int PoliticaPiloto::NeumaticoParaLaPista() const {
    // Either a wet surface or falling rain is enough; with no weather component the track counts
    // as dry.
    bool mojada = clima_ && (!clima_->pista_seca || clima_->lloviendo);
    if (mojada) return static_cast<int>(TipoNeumatico::lluvia_intermedios);
    Neumaticos* n = player_->script_neumaticos;
    // Taking the base rate of the mounted compound and style from the car's actual rate leaves
    // what the car itself adds, which can then be applied to the other compounds.
    float desgaste_propio =
        n ? n->desgaste_neumaticos -
                Neumaticos::DesgasteBase(n->neumaticos_montados, n->conduccion_seleccionada, true)
          : 0.0f;
    // The best lap stands for the pace (no lap done yet: a slow one, which asks for no more stops).
    float segundos_por_vuelta = std::min(DatosGenerales::mejor_tiempo_vuelta, 300.0f);
    return static_cast<int>(NeumaticoSecoParaElResto(VueltasRestantes(), segundos_por_vuelta, desgaste_propio,
                                                     DatosGenerales::conduccion_seleccionada));
}

TipoNeumatico PoliticaPiloto::NeumaticoSecoParaElResto(float vueltas_restantes, float segundos_por_vuelta,
                                                       float desgaste_propio, TipoConduccion conduccion) {
    // Usable points divided by points lost per second give seconds, and then laps: 90 points at
    // 0.3 per second with laps of 60 seconds last 5 laps.
    auto vueltas_por_juego = [&](TipoNeumatico t) {
        float desgaste = std::max(Neumaticos::DesgasteBase(t, conduccion, true) + desgaste_propio,
                                  Neumaticos::kDesgasteMinimo);
        return kVidaUtilNeumaticos / (desgaste * Neumaticos::kFactorDesgastePorSegundo) / segundos_por_vuelta;
    };
    const TipoNeumatico secos[] = {TipoNeumatico::super_blandos, TipoNeumatico::blandos,
                                   TipoNeumatico::medios, TipoNeumatico::duros};
    // If a hard set lasts 10 laps and 12 remain, 2 sets are needed, so the first compound from the
    // soft end that lasts 6 laps is taken. At least one set is counted even with no laps left.
    float juegos = std::max(1.0f, std::ceil(vueltas_restantes / vueltas_por_juego(TipoNeumatico::duros)));
    for (TipoNeumatico t : secos)
        if (juegos * vueltas_por_juego(t) >= vueltas_restantes) return t;
    // The set count was chosen so that the hardest compound covers the distance; this covers a
    // product that rounding leaves just short.
    return TipoNeumatico::duros;
}

float PoliticaPiloto::VueltasRestantes() const {
    float por_vuelta = static_cast<float>(std::max(game_logic_->numero_posicionadores_vuelta, 1));
    // The distance counts checkpoints starting from 1: with 100 per lap, a distance of 251 is 2.5
    // laps, which leaves 7.5 of 10.
    float recorrido = static_cast<float>(player_->distancia_recorrida - 1) / por_vuelta;
    return std::max(0.0f, static_cast<float>(DatosGenerales::numero_vueltas_circuito) - recorrido);
}

void PoliticaPiloto::PedirParadaSiHaceFalta() {
    if (!control_ || !control_->enabled() || control_->desactivar_botones_carriles) return;
    // A stop already called or under way is not called again.
    if (player_->ir_a_boxes || player_->en_parada || control_->boton_ir_a_boxes_activado) return;
    if (player_->waypoint_activo && player_->waypoint_activo->estamos_pitlane) return;
    // Worn tyres are run to the flag on the last lap: a stop costs more than they lose.
    bool neumaticos = player_->script_neumaticos &&
                      player_->script_neumaticos->estado_neumaticos < kNeumaticosGastados &&
                      VueltasRestantes() > 1.0f;
    // Unlike worn tyres, low fuel and a failed engine call for a stop on the last lap too.
    bool gasolina = player_->script_deposito_gasolina &&
                    player_->script_deposito_gasolina->GetEstadoDepositoGasolina() < 10.0f;
    if (neumaticos || gasolina || player_->fallo_motor) Dar(OrdenesPiloto::Orden::parar_en_boxes);
}

void PoliticaPiloto::ElegirCarrilTrasRecuperacion() {
    bool en_boxes =
        player_->ir_a_boxes || (player_->waypoint_activo && player_->waypoint_activo->estamos_pitlane);
    // Lane 3 is the recovery lane. It is not remembered, nor is a lane held on the way to or in
    // the pits, so carril_propio_ stays the last racing lane.
    if (player_->carril_actual != 3 && !en_boxes) carril_propio_ = player_->carril_actual;
    if (!control_ || !control_->enabled() || player_->colisionando || player_->carril_actual != 3) return;
    if (player_->waypoint_activo &&
        (player_->waypoint_activo->estamos_pitlane || player_->waypoint_activo->es_punto_salida_pitlane))
        return;
    // Back to the lane the car was racing in.
    Dar(OrdenesPiloto::Orden::elegir_carril, std::clamp(carril_propio_, 0, 2));
}
