/*
 * Holds the state of a timed start sequence that advances each frame until the release flag is
 * set.
 */
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Routine.h"

// The five start lights and the moment the cars are released.
class GestionadorSalida : public engine::Component {
public:
    engine::Image* semaforo_1 = nullptr;
    engine::Image* semaforo_2 = nullptr;
    engine::Image* semaforo_3 = nullptr;
    engine::Image* semaforo_4 = nullptr;
    engine::Image* semaforo_5 = nullptr;
    // Sprite given to every assigned light at the release.
    std::string textura_verde;

    // Absolute game times in seconds, set by Start: starting at 10, the lights come on from 12 to
    // 16 and the release falls at 17.
    float tiempo_semaforo_1 = 0.0f;
    float tiempo_semaforo_2 = 0.0f;
    float tiempo_semaforo_3 = 0.0f;
    float tiempo_semaforo_4 = 0.0f;
    float tiempo_semaforo_5 = 0.0f;
    float tiempo_salida = 0.0f;
    // True once Update has shown light 1; the next four work alike.
    bool semaforo_1_desactivado = false;
    bool semaforo_2_desactivado = false;
    bool semaforo_3_desactivado = false;
    bool semaforo_4_desactivado = false;
    bool semaforo_5_desactivado = false;
    bool salida_permitida = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool GetSalidaPermitida() const { return salida_permitida; }

private:
    engine::Routine PonerSemaforosEnVerde();
    engine::Routine OcultarSemaforos();
};
