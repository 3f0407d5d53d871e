#pragma once
#include <array>

#include "platform/Component.h"

// The chase camera's settings on "CamaraExterior": which target it follows and at what distance
// and height. The drawing camera reads these; the smoothing belongs to it.
class CamaraSeguimiento : public engine::Component {
public:
    // 0 the front target "ObjetivoCamara", 1 the rear target "ObjetivoCamaraTrasera".
    std::array<engine::GameObject*, 2> array_objetivos{};
    int indice_objetivo = 1;
    float distancia = 10.0f;
    float altura = 4.0f;

    void Start() override;

    void SetDistancia(float d) { distancia = d; }
    void SetAltura(float h) { altura = h; }
    void SetObjetivo(int indice);
    engine::GameObject* GetObjetivo() const;
};
