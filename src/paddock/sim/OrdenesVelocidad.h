#pragma once
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

// Plays the player's hand on the race speed: sets the HUD's speed control at the start of each race
// by pressing its button, and presses "skip to the result" from the pause menu once the race has
// run its given game time. It follows a change of scene: each race gets the same orders.
class OrdenesVelocidad {
public:
    OrdenesVelocidad(int velocidad, std::optional<double> saltar_en)
        : velocidad_(velocidad), saltar_en_(saltar_en) {}

    // Called after every frame of a race.
    void Aplicar(engine::Engine& engine);

private:
    void PonerVelocidad(engine::Engine& engine);
    void Saltar(engine::Engine& engine);

    int velocidad_;
    std::optional<double> saltar_en_;
    std::uint64_t escena_ = 0;  // the scene load the orders below were given in
    double inicio_ = 0.0;       // the game time that race started at
    bool velocidad_puesta_ = false;
    bool saltado_ = false;
};
