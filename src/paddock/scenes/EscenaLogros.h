#pragma once

namespace engine {
class Engine;
}

// "EscenaLogros": the 24 achievement badges of the selected car in a grid, each with its title;
// a locked achievement shows the padlock badge.
class EscenaLogros {
public:
    static void Construir(engine::Engine& e);
};
