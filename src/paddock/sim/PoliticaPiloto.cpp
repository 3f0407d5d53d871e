#include "sim/PoliticaPiloto.h"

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
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "track/Waypoint.h"

namespace {
template <class T>
T* BuscarEnEscena(engine::Engine& engine) {
    for (engine::GameObject* o : engine.AllObjects())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

bool Visible(engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

bool PoliticaPiloto::Vincular(engine::Engine& engine) {
    if (vinculada_ && escena_vinculada_ == engine.sceneLoads()) return true;
    *this = PoliticaPiloto(automatica_);
    escena_vinculada_ = engine.sceneLoads();
    engine::GameObject* logica = engine.Find("GameLogic");
    if (!logica) return false;
    game_logic_ = logica->GetComponent<GameLogic>();
    gui_ = logica->GetComponent<GUICarrera>();
    control_ = logica->GetComponent<ControlCocheUsuario>();
    clima_ = logica->GetComponent<ClimaCarrera>();
    central_ = BuscarEnEscena<MensajeCentralInformacion>(engine);
    if (gui_ && gui_->menu_estrategia_neumaticos)
        menu_neumaticos_ = gui_->menu_estrategia_neumaticos->GetComponentInChildren<MenuEstrategiaNeumaticos>(true);
    player_ = game_logic_ ? game_logic_->array_scripts_coches_carrera[0] : nullptr;
    vinculada_ = game_logic_ && player_;
    return vinculada_;
}

void PoliticaPiloto::Aplicar(engine::Engine& engine) {
    if (!Vincular(engine) || game_logic_->final_carrera) return;
    CerrarPaneles();
    AtenderMenuNeumaticos();
    if (!automatica_) return;
    PedirParadaSiHaceFalta();
    ElegirCarrilTrasRecuperacion();
}

void PoliticaPiloto::CerrarPaneles() {
    if (!gui_ || !central_) return;
    for (engine::GameObject* panel : gui_->array_paneles_informacion)
        if (Visible(panel)) {
            central_->BotonCerrar();
            return;
        }
}

void PoliticaPiloto::AtenderMenuNeumaticos() {
    if (!gui_ || !Visible(gui_->menu_estrategia_neumaticos)) return;
    if (automatica_ && menu_neumaticos_) menu_neumaticos_->BotonSeleccionNeumaticos(NeumaticoParaLaPista());
    gui_->BotonCerrarMenus();
}

int PoliticaPiloto::NeumaticoParaLaPista() const {
    bool mojada = clima_ && (!clima_->pista_seca || clima_->lloviendo);
    if (mojada) return static_cast<int>(TipoNeumatico::lluvia_intermedios);
    // Softs for a short run to the flag, mediums for a long one.
    int restantes = DatosGenerales::numero_vueltas_circuito - game_logic_->lap;
    return static_cast<int>(restantes < 3 ? TipoNeumatico::super_blandos : TipoNeumatico::medios);
}

void PoliticaPiloto::PedirParadaSiHaceFalta() {
    if (!control_ || !control_->enabled() || control_->desactivar_botones_carriles) return;
    if (player_->ir_a_boxes || player_->en_parada || control_->boton_ir_a_boxes_activado) return;
    if (player_->waypoint_activo && player_->waypoint_activo->estamos_pitlane) return;
    bool neumaticos = player_->script_neumaticos && player_->script_neumaticos->estado_neumaticos < 20.0f;
    bool gasolina =
        player_->script_deposito_gasolina && player_->script_deposito_gasolina->GetEstadoDepositoGasolina() < 10.0f;
    if (neumaticos || gasolina || player_->fallo_motor) control_->BotonPararEnBoxes();
}

void PoliticaPiloto::ElegirCarrilTrasRecuperacion() {
    if (!control_ || !control_->enabled() || player_->colisionando || player_->carril_actual != 3) return;
    if (player_->waypoint_activo && (player_->waypoint_activo->estamos_pitlane ||
                                     player_->waypoint_activo->es_punto_salida_pitlane))
        return;
    control_->BotonCentral();
}
