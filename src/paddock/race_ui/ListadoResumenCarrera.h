#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

// A result list that reveals its rows one after another, then starts the money count-up.
class ListadoResumenCarrera : public engine::Component {
public:
    float retardo = 0.3f;
    std::vector<engine::GameObject*> array_lista_elementos;
    // The money counter's ActualizarHUDDinero, bound by the scene that has one.
    std::function<void(bool)> script_hud_dinero;

    void Start() override;

private:
    engine::Routine MostrarFilas();
};
