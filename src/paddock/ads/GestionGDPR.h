#pragma once
#include "platform/Component.h"

namespace engine {
class Engine;
}

// Asks the consent service, when its scene starts, whether the consent form is due, and has it
// shown. Failures are logged; nothing waits for these steps.
class GestionGDPR : public engine::Component {
public:
    void Start() override;

    static void Construir(engine::Engine& e);
};
