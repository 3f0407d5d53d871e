#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GestionadorSalida;

// The race's looping sounds: the start procedure, then the field; all muted while the pause menu
// or a central panel is open.
class GestionadorSonido : public engine::Component {
public:
    engine::AudioSource* sonido_salida = nullptr;
    engine::AudioSource* sonido_motor_player = nullptr;
    engine::AudioSource* sonido_derrape_player = nullptr;
    engine::AudioSource* sonido_coches_fondo = nullptr;
    engine::AudioSource* sonido_ambiente_0 = nullptr;
    engine::AudioSource* sonido_ambiente_1 = nullptr;
    engine::AudioSource* sonido_viento = nullptr;
    GestionadorSalida* script_gestionar_salida = nullptr;

    void Start() override;
    void Update() override;

    void ActivarEfectosSonidos(bool b);

private:
    engine::Routine SecuenciaSalida();
};
