#pragma once
#include "platform/Component.h"

class CocheVisor;

// The viewer's sound: the player's engine note rising with speed, over the field of cars, the
// ambience and the wind (all looping clips of the sound library).
class SonidoVisor : public engine::Component {
public:
    CocheVisor* coche = nullptr;
    void Update() override;
    static void Construir(engine::Engine& e, CocheVisor& jugador);
};
