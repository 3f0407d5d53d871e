#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Shows the scene's pit-lane decoration and pit building, hiding the other variants.
class GestionadorElementosPitlane : public engine::Component {
public:
    std::vector<engine::GameObject*> array_elementos_decoracion;
    std::vector<engine::GameObject*> array_estructuras;

    void Start() override;
};
