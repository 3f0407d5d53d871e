#pragma once

namespace engine {
class Engine;
}
class GestionadorCocheMenu;

// The 3D showroom behind the main menu: a camera, a light, a turntable floor and the three
// championship cars in the player's livery, one shown at a time by the returned switch.
class ExposicionCochesMenu {
public:
    static GestionadorCocheMenu* Construir(engine::Engine& e);
};
