#pragma once
#include "platform/Component.h"

class Coche;

// Sits on a car's contact volume and starts an incident for both cars when a computer car touches it.
class GestionadorColisiones : public engine::Component {
public:
    Coche* script_coche = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};
