#pragma once

namespace engine {
class Engine;
}

// The car development scene "EscenaDesarrolloCoche": the garage with the selected car, its panel
// (upgrades, setup, maintenance, colour, way back) and the three overlays.
class EscenaDesarrolloCoche {
public:
    static constexpr const char* kNombre = "EscenaDesarrolloCoche";

    static void Construir(engine::Engine& e);
};
