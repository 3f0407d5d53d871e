#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

// The small badge in the menus that says the hired driver has experience waiting to be spent. It
// shows a moment after the scene opens, so the eye catches it arriving.
class LogicaIconoAlertaExperienciaPiloto : public engine::Component {
public:
    static constexpr float espera = 1.5f;

    engine::GameObject* icono_experiencia_disponible_piloto = nullptr;

    void Start() override;
    void ActualizarEstadoIconoExperienciaPiloto();
    // Whether the badge should show: the hired driver has experience above 0.
    static bool HayExperienciaDisponible();

    // Puts the badge on a menu button (a red disc with "+" at its right end) and returns its logic.
    static LogicaIconoAlertaExperienciaPiloto* Colocar(engine::GameObject* boton);

private:
    engine::Routine Mostrar();
};
