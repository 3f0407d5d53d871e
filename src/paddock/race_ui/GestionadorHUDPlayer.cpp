#include "race_ui/GestionadorHUDPlayer.h"

#include "career/DatosGenerales.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/InstanciadorPlayers.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"

namespace {
constexpr float kNeumaticosGastados = 20.0f;
constexpr float kNeumaticosCriticos = 10.0f;
constexpr float kGasolinaBaja = 20.0f;
constexpr float kMotorForzado = 10.0f;
constexpr float kMotorFallando = 5.0f;
constexpr int kPanelMotor = 1;
constexpr int kPanelNeumaticosGastados = 2;
constexpr int kPanelNecesitaSecos = 3;
constexpr int kPanelNecesitaLluvia = 4;
constexpr float kOpacidadAvisoEncendido = 1.0f;
}  // namespace

void GestionadorHUDPlayer::Start() {
    for (IluminacionPeriodicaGUITexture* efecto :
         {script_parpadeo_icono_neumatico_gastado, script_parpadeo_icono_falta_gasolina,
          script_parpadeo_icono_fallo_motor})
        if (efecto && !efecto->enabled()) Opacidad(efecto, kOpacidadAvisoApagado);
    if (engine::GameObject* gl = engine::Engine::Get().Find("GameLogic")) {
        if (!script_gamelogic) script_gamelogic = gl->GetComponent<GameLogic>();
        if (!script_clima_carrera) script_clima_carrera = gl->GetComponent<ClimaCarrera>();
        if (!script_instanciador_players)
            script_instanciador_players = gl->GetComponent<InstanciadorPlayers>();
        if (!script_gui_carrera) script_gui_carrera = gl->GetComponent<GUICarrera>();
    }
    engine::GameObject* coche =
        script_instanciador_players ? script_instanciador_players->array_coches_carrera[0] : nullptr;
    if (!coche) return;
    script_deposito_gasolina = coche->GetComponent<DepositoGasolina>();
    script_neumaticos = coche->GetComponent<Neumaticos>();
    script_coche_player = coche->GetComponent<Coche>();
    colider_player = script_coche_player && script_coche_player->colider
                         ? script_coche_player->colider
                         : coche->GetComponent<engine::Collider>();
}

void GestionadorHUDPlayer::Update() {
    if (!script_coche_player || !script_neumaticos) return;
    float gasolina =
        script_deposito_gasolina ? script_deposito_gasolina->GetEstadoDepositoGasolina() : 100.0f;
    float neumaticos = script_neumaticos->estado_neumaticos;
    float motor = script_coche_player->estado_motor;
    ComprobarNeumaticos(neumaticos);
    ComprobarTipoNeumatico();
    ComprobarGasolina(gasolina);
    ComprobarMotor(motor);
    bool mano = icono_mano_boxes && icono_mano_boxes->activeSelf();
    if (mano && gasolina >= kGasolinaBaja && neumaticos >= kNeumaticosGastados && motor > kMotorFallando) {
        icono_mano_boxes->SetActive(false);
        mano = false;
    }
    if (mano && colider_player && !colider_player->enabled()) icono_mano_boxes->SetActive(false);
}

void GestionadorHUDPlayer::ComprobarNeumaticos(float estado) {
    if (estado < kNeumaticosGastados) {
        SenalarBoxes();
        if (PuedeMostrar(mensaje_central_neumaticos_gastados_ya_mostrado)) {
            mensaje_central_neumaticos_gastados_ya_mostrado = true;
            AbrirPanel(kPanelNeumaticosGastados);
            StartRoutine(ReestablecerMensajesAvisoNeumaticos());
        }
    }
    Parpadear(script_parpadeo_icono_neumatico_gastado, estado < kNeumaticosCriticos);
}

void GestionadorHUDPlayer::ComprobarTipoNeumatico() {
    bool pista_seca = script_clima_carrera ? script_clima_carrera->pista_seca : true;
    bool lluvia = Neumaticos::EsNeumaticoLluvia(script_neumaticos->neumaticos_montados);
    if (pista_seca && lluvia && PuedeMostrar(mensaje_central_neumatico_incorrecto_0_ya_mostrado)) {
        mensaje_central_neumatico_incorrecto_0_ya_mostrado = true;
        AbrirPanel(kPanelNecesitaSecos);
        StartRoutine(ReestablecerMensajesAvisoNeumaticoIncorrecto_0());
    }
    if (!pista_seca && !lluvia && PuedeMostrar(mensaje_central_neumatico_incorrecto_1_ya_mostrado)) {
        mensaje_central_neumatico_incorrecto_1_ya_mostrado = true;
        AbrirPanel(kPanelNecesitaLluvia);
        StartRoutine(ReestablecerMensajesAvisoNeumaticoIncorrecto_1());
    }
}

void GestionadorHUDPlayer::ComprobarGasolina(float gasolina) {
    bool baja = gasolina < kGasolinaBaja;
    Parpadear(script_parpadeo_icono_falta_gasolina, baja);
    if (baja) SenalarBoxes();
}

void GestionadorHUDPlayer::ComprobarMotor(float motor) {
    if (motor < kMotorForzado && DatosGenerales::conduccion_seleccionada == TipoConduccion::apretar &&
        PuedeMostrar(mensaje_central_fallo_motor_ya_mostrado)) {
        mensaje_central_fallo_motor_ya_mostrado = true;
        AbrirPanel(kPanelMotor);
        StartRoutine(ReestablecerMensajesAvisoMotor());
    }
    bool fallando = motor < kMotorFallando;
    Parpadear(script_parpadeo_icono_fallo_motor, fallando);
    if (!fallando) return;
    if (PuedeMostrar(mensaje_central_fallo_motor_ya_mostrado)) {
        mensaje_central_fallo_motor_ya_mostrado = true;
        AbrirPanel(kPanelMotor);
        StartRoutine(ReestablecerMensajesAvisoMotor());
    }
    SenalarBoxes();
}

// A central warning waits while another central panel is open, so that none replaces another
// unseen; it opens once that one is closed.
bool GestionadorHUDPlayer::PuedeMostrar(bool ya_mostrado) const {
    if (ya_mostrado) return false;
    if (script_gamelogic && script_gamelogic->final_carrera) return false;
    if (script_gui_carrera)
        for (engine::GameObject* panel : script_gui_carrera->array_paneles_informacion)
            if (panel && panel->activeSelf()) return false;
    return true;
}

void GestionadorHUDPlayer::SenalarBoxes() {
    if (!icono_mano_boxes || script_coche_player->ir_a_boxes || script_coche_player->carril_actual == 3)
        return;
    if (!icono_mano_boxes->activeSelf()) icono_mano_boxes->SetActive(true);
}

void GestionadorHUDPlayer::AbrirPanel(int indice) {
    if (script_mensaje_central_informacion)
        script_mensaje_central_informacion->ActivarMensajeCentralAviso(indice);
}

// A lit warning blinks round full opacity; an idle one stays faint, so the three icons tell at a
// glance which warnings are on. The blink's own reset on disabling is undone here.
void GestionadorHUDPlayer::Parpadear(IluminacionPeriodicaGUITexture* efecto, bool activo) {
    if (!efecto || efecto->enabled() == activo) return;
    if (activo) Opacidad(efecto, kOpacidadAvisoEncendido);
    efecto->SetEnabled(activo);
    if (!activo) Opacidad(efecto, kOpacidadAvisoApagado);
}

void GestionadorHUDPlayer::Opacidad(IluminacionPeriodicaGUITexture* efecto, float alfa) {
    for (engine::Image* icono : efecto->array_iconos)
        if (icono) icono->color.a = alfa;
}

engine::Routine GestionadorHUDPlayer::ReestablecerMensajesAvisoNeumaticos() {
    co_await engine::WaitSeconds{tiempo_aparicion_mensajes};
    mensaje_central_neumaticos_gastados_ya_mostrado = false;
}

engine::Routine GestionadorHUDPlayer::ReestablecerMensajesAvisoNeumaticoIncorrecto_0() {
    co_await engine::WaitSeconds{tiempo_aparicion_mensajes};
    mensaje_central_neumatico_incorrecto_0_ya_mostrado = false;
}

engine::Routine GestionadorHUDPlayer::ReestablecerMensajesAvisoNeumaticoIncorrecto_1() {
    co_await engine::WaitSeconds{tiempo_aparicion_mensajes};
    mensaje_central_neumatico_incorrecto_1_ya_mostrado = false;
}

engine::Routine GestionadorHUDPlayer::ReestablecerMensajesAvisoMotor() {
    co_await engine::WaitSeconds{tiempo_aparicion_mensajes};
    mensaje_central_fallo_motor_ya_mostrado = false;
}
