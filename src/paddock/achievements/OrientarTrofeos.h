#pragma once
#include "platform/Component.h"

// Turns its object to face `coches` about the vertical axis only, so a trophy faces the cars
// without tilting.
class OrientarTrofeos : public engine::Component {
public:
    engine::GameObject* coches = nullptr;

    void Start() override;
};
