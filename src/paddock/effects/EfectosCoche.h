#pragma once
#include "platform/Component.h"

class Coche;
class GestionadorSalida;

// A slow sideways sway of the car body while racing: looks only, so it runs while frames are drawn.
class EfectosCoche : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* carroceria = nullptr;
    float rango = 0.05f;
    float velocidad_desplazamiento = 0.0f;
    bool derecha = false;
    bool izquierda = false;
    GestionadorSalida* script_gestionador_salida = nullptr;

    void Start() override;
    void Update() override;
    bool LooksOnly() const override { return true; }
};
