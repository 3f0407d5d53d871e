#pragma once

namespace engine {
class GameObject;
}

// The pause menu's "settings" button and the settings panel it opens over the race: the pause menu
// steps aside while the panel is open and comes back when it closes. A language chosen there turns
// the race screen's labels over at once. Part of ConstructorGUICarrera; runs after the pause menu
// and its skip row exist.
class ConstructorAjustesCarrera {
public:
    static void Construir(engine::GameObject& raiz, engine::GameObject& game_logic);
};
