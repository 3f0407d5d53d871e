#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"

// Makes a set of images blink by swinging their opacity around the first image's starting opacity.
// Other components start and stop the blink by enabling and disabling this one.
class IluminacionPeriodicaGUITexture : public engine::Component {
public:
    std::vector<engine::Image*> array_iconos;
    float velocidad = 1.0f;
    float rango = 0.5f;
    bool reestablecer_alfa_al_desactivar_script = false;
    float intensidad_inicial = 1.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
