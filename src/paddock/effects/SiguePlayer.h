#pragma once
#include "platform/Component.h"

// Keeps its object at the point (1, 1, 1) of the player's car (in the car's own frame), wherever the
// car goes. Left empty, `player` is the scene's car tagged "Player", looked up at scene start.
class SiguePlayer : public engine::Component {
public:
    engine::GameObject* player = nullptr;

    void Start() override;
    void Update() override;
};
