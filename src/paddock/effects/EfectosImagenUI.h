#pragma once
#include "platform/Component.h"

// Spins an interface element about the screen axis and pulses its size, for badges and markers
// that should catch the eye.
class EfectosImagenUI : public engine::Component {
public:
    float velocidad_giro = 90.0f;  // degrees per second
    bool giro_derecha = false;
    bool giro_izquierda = false;
    float velocidad_escala = 4.0f;
    float rango_escala = 0.06f;
    bool escalar_activado = false;
    // Kept for the editor: the spin follows the two direction switches alone.
    bool girar_activado = false;
    float escala_inicial = 1.0f;

    void Start() override;
    void Update() override;
};
