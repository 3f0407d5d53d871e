#pragma once
#include "platform/Component.h"

// The car's model detail for the camera distance: detailed wheels and the driver model up close,
// simple wheels further back. Looks only, but switched on the camera's steps, not every frame.
class NivelDetalleCoche : public engine::Component {
public:
    // The camera starts every race on this step (ControlCamara).
    static constexpr int kEstadoCamaraInicial = 2;

    engine::GameObject* ruedas_alta_calidad = nullptr;
    engine::GameObject* ruedas_baja_calidad = nullptr;
    engine::GameObject* piloto = nullptr;

    void Start() override;

    // Detailed wheels and driver for camera steps 2 and 3, simple wheels for the others.
    void SwitchElementosCoche(int estado_camara);
};
