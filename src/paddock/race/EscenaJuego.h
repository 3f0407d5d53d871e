#pragma once
#include <string>

#include "platform/Engine.h"

// The race scenes "EscenaJuego_" + n: the one race layout (the "GameLogic" object with every race
// component, the HUD and the sounds) plus the circuit of file n.
class EscenaJuego {
public:
    static constexpr int kNumeroEscenas = 48;

    static std::string NombreEscena(int n);
    // Builds scene n into the engine; false (and a message) when circuit n cannot be loaded.
    static bool Construir(engine::Engine& engine, int n);
    // Registers all 48 race scenes in the engine's catalogue.
    static void RegistrarEscenas(engine::Engine& engine);
};
