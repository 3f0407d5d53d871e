#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class HUDDinero;

// A stand-alone payment confirmation: its accept button charges `coste_contratacion` when the money
// is there, else it sounds the refusal and shows the information panel. It is no part of the driver
// hire, which charges once through its own confirmation.
class LogicaPanelValidacion : public engine::Component {
public:
    int coste_contratacion = 0;
    engine::GameObject* panel_informacion = nullptr;
    HUDDinero* script_hud_dinero = nullptr;
    engine::AudioSource* sonido_boton = nullptr;
    engine::AudioSource* sonido_desplazamiento_botones = nullptr;

    void BotonContratar();
    void BotonCancelar();
};
