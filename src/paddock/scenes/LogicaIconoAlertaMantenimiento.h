#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

// The small warning on the menus' car development buttons: shown while any maintenance item of
// the selected car is at 7 or less.
class LogicaIconoAlertaMantenimiento : public engine::Component {
public:
    static constexpr int kEstadoAviso = 7;
    static constexpr float kRetardoInicial = 1.5f;

    int coche_seleccionado = 0;
    engine::GameObject* icono_atencion_mantenimiento = nullptr;
    bool mostrar_aviso_mantenimiento = false;

    void Start() override;
    void ActualizarEstadoIconoMantenimiento();

    // Any item of the car needs attention.
    static bool NecesitaMantenimiento(int coche);
    // A red "!" badge at the top-right corner of `boton`, with its logic.
    static LogicaIconoAlertaMantenimiento* Colocar(engine::GameObject* boton);

private:
    engine::Routine MostrarTrasRetardo();
};
