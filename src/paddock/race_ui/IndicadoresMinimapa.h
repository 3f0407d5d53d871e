#pragma once
#include "platform/Component.h"

// What the minimap camera draws: a flat copy of the lap's node chain on the minimap layer, and a
// marker over every car (the player's in its own colour). It also hangs the camera above the
// middle of the circuit, looking down.
class IndicadoresMinimapa : public engine::Component {
public:
    float ancho_tramo = 14.0f;
    float tamano_indicador = 36.0f;
    float altura_camara = 250.0f;

    void Start() override;

private:
    void ConstruirCircuito();
    void AbarcarCircuito(float media_extension);
    void ConstruirIndicadores();
};
