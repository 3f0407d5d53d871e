#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"

class Coche;
class GestionadorSalida;

// Bends the player's engine pitch with the car's speed, dropping at each "gear change".
class SonidoCochePlayer : public engine::Component {
public:
    Coche* script_coche_player = nullptr;
    engine::AudioSource* sonido_motor_player = nullptr;  // "SonidoMotorPlayer"
    GestionadorSalida* script_gestionador_salida = nullptr;

    void Start() override;
    void Update() override;
    bool LooksOnly() const override { return true; }

    // The pitch divisor for a speed: the pitch target is speed / divisor.
    static float DivisorTono(float velocidad);
};
