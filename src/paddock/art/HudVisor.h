#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class CocheVisor;

// The viewer's HUD canvas, laid out as the race HUD will be: position and lap at the top left,
// tyres, weather and fuel on the right, lane and pit buttons at the bottom (keys 1, 2, 3 and P),
// camera buttons, a message banner and a frame round the minimap.
class HudVisor {
public:
    static engine::GameObject* Construir(engine::Engine& e, CocheVisor& jugador, int clima);
};
