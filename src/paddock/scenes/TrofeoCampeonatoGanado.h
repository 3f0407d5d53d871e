#pragma once

namespace engine {
class GameObject;
}

class GestionadorTrofeosCampeonatoGanado;

// The trophy of the end-of-championship panel: a gold trophy kept a few metres ahead of the main
// camera, hidden until a title has just been won, and shown only while its panel is. The 3D view
// draws under the interface, so the panel must leave the middle of the screen clear to show it.
// Adds a camera when the scene has none.
class TrofeoCampeonatoGanado {
public:
    static GestionadorTrofeosCampeonatoGanado* Construir(engine::GameObject* panel);
};
