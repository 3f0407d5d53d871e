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
    // A scene opened by name at launch skips the launch scene and the main menu: this puts in place
    // what they would have (the saved language, the player driver's name for the race messages).
    static void PrepararEscenaDirecta();
};
