#pragma once
#include <string>

#include "platform/Engine.h"

// The race scenes "EscenaJuego_" + n: the one race layout (the "GameLogic" object with every race
// component, the HUD, the sounds, the light and the rain) plus the circuit of file n.
class EscenaJuego {
public:
    static constexpr int kNumeroEscenas = 48;

    static std::string NombreEscena(int n);
    // Builds scene n into the engine; false (and a message) when circuit n cannot be loaded.
    static bool Construir(engine::Engine& engine, int n);
    // The race layout without a circuit: "GameLogic" with its components, the car templates,
    // the interface, the light and the rain. The circuit's objects are built before it.
    static engine::GameObject* ConstruirDisposicionCarrera(engine::Engine& engine);
    // Registers all 48 race scenes in the engine's catalogue.
    static void RegistrarEscenas(engine::Engine& engine);
    // The window's keyboard shortcuts for the race buttons.
    static void AsignarTeclas();

private:
    // The game controller's race buttons.
    static void AsignarMando(const std::string& lienzo);
};
