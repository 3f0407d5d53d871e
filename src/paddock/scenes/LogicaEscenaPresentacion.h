#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class Engine;
}

// The first scene of a launch: two seconds of the game's title, then the saved language and the
// main menu, or the options scene while no language has ever been chosen.
class LogicaEscenaPresentacion : public engine::Component {
public:
    static constexpr const char* kEscena = "EscenaPresentacion";
    float espera = 2.0f;

    void Start() override;
    static void Construir(engine::Engine& e);

private:
    engine::Routine Presentar();
};
