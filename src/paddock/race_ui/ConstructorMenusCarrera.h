#pragma once

namespace engine {
class GameObject;
}

// The race screen's panels, all hidden at first: the tyre, driving style, setup, status and pause
// menus, the five central information panels and the end panel. Part of ConstructorGUICarrera.
class ConstructorMenusCarrera {
public:
    static void Construir(engine::GameObject& raiz, engine::GameObject& game_logic);
};
