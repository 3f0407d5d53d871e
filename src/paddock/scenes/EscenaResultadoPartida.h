#pragma once

namespace engine {
class Engine;
}

// The race result scene "EscenaResultadoPartida": the result and money panel, the end-of-
// championship panel, the unlocked achievements and the training lap list.
class EscenaResultadoPartida {
public:
    static constexpr const char* kNombre = "EscenaResultadoPartida";

    static void Construir(engine::Engine& engine);
};
