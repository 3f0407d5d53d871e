#pragma once
#include "platform/Component.h"

// Keeps its camera's picture 2:1, centred, with bars on the other sides.
class AspectRatioCamara : public engine::Component {
public:
    void Awake() override;
};
