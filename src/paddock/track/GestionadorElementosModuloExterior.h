#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Shows one outdoor scenery variant of its module: the scene's fixed one (0-3), or its own draw
// among variants 4 and up, so the modules of one scene may differ.
class GestionadorElementosModuloExterior : public engine::Component {
public:
    std::vector<engine::GameObject*> array_elementos;

    void Start() override;
};
