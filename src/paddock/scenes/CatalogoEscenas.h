#pragma once
#include <string>

namespace engine {
class Engine;
}

// Every scene of the game, registered by name in the engine, and the scene a launch opens.
class CatalogoEscenas {
public:
    static void Registrar(engine::Engine& engine);
    static std::string EscenaInicial();
};
