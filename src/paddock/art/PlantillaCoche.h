#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Builds a car object from the art kit: bodywork in a livery, fixed-colour parts, four wheels, a
// brake glow, the two chase-camera targets ("ObjetivoCamara" ahead, "ObjetivoCamaraTrasera" behind)
// and a minimap marker on layer 9.
class PlantillaCoche {
public:
    static constexpr int kCapaMinimapa = 9;
    // `coche` 0..2 picks the model; the player's car wears the shared player material of that car
    // ("MaterialesPlayer/MaterialCarroceriaPlayerCoche_<c>") dressed with livery `librea`.
    static engine::GameObject* Crear(engine::Engine& e, const std::string& nombre, int coche, int librea,
                                     bool jugador);
};
