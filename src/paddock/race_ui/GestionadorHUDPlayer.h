#pragma once
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ClimaCarrera;
class Coche;
class DepositoGasolina;
class GameLogic;
class GUICarrera;
class IluminacionPeriodicaGUITexture;
class InstanciadorPlayers;
class MensajeCentralInformacion;
class Neumaticos;

// Watches the player's car and warns: blinking icons, the hand pointing at the pit button, and
// central panels that stop the race. Each central warning shows at most once per 40 s of racing.
class GestionadorHUDPlayer : public engine::Component {
public:
    IluminacionPeriodicaGUITexture* script_parpadeo_icono_neumatico_gastado = nullptr;
    IluminacionPeriodicaGUITexture* script_parpadeo_icono_falta_gasolina = nullptr;
    IluminacionPeriodicaGUITexture* script_parpadeo_icono_fallo_motor = nullptr;
    engine::GameObject* icono_mano_boxes = nullptr;
    MensajeCentralInformacion* script_mensaje_central_informacion = nullptr;
    GameLogic* script_gamelogic = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;
    InstanciadorPlayers* script_instanciador_players = nullptr;
    // Kept for the scene layout; the warnings do not use them.
    engine::GameObject* textura_icono_atencion_fallo_motor = nullptr;
    engine::GameObject* textura_icono_atencion_falta_gasolina = nullptr;
    engine::GameObject* icono_neumatico = nullptr;
    GUICarrera* script_gui_carrera = nullptr;

    DepositoGasolina* script_deposito_gasolina = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    Coche* script_coche_player = nullptr;
    engine::Collider* colider_player = nullptr;

    bool mensaje_central_neumaticos_gastados_ya_mostrado = false;
    bool mensaje_central_neumatico_incorrecto_0_ya_mostrado = false;
    bool mensaje_central_neumatico_incorrecto_1_ya_mostrado = false;
    bool mensaje_central_fallo_motor_ya_mostrado = false;
    float tiempo_aparicion_mensajes = 40.0f;
    // Opacity of a warning icon while its warning is off.
    static constexpr float kOpacidadAvisoApagado = 0.25f;

    void Start() override;
    void Update() override;

    engine::Routine ReestablecerMensajesAvisoNeumaticos();
    engine::Routine ReestablecerMensajesAvisoNeumaticoIncorrecto_0();
    engine::Routine ReestablecerMensajesAvisoNeumaticoIncorrecto_1();
    engine::Routine ReestablecerMensajesAvisoMotor();

private:
    bool PuedeMostrar(bool ya_mostrado) const;
    void SenalarBoxes();
    void AbrirPanel(int indice);
    void ComprobarNeumaticos(float estado);
    void ComprobarTipoNeumatico();
    void ComprobarGasolina(float gasolina);
    void ComprobarMotor(float motor);
    static void Parpadear(IluminacionPeriodicaGUITexture* efecto, bool activo);
    static void Opacidad(IluminacionPeriodicaGUITexture* efecto, float alfa);
};
