#pragma once
#include "platform/Component.h"

// Lowers the ground base under the circuit to a height of -1 when the scene starts, so that it never
// shows through the road and the grass laid at 0.
class GestionadorBase : public engine::Component {
public:
    void Start() override;
};
