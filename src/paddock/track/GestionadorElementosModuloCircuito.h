#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Shows the scene's extra circuit module (index k - 1), or none when the scene asks for 0.
class GestionadorElementosModuloCircuito : public engine::Component {
public:
    std::vector<engine::GameObject*> array_elementos;

    void Start() override;
};
