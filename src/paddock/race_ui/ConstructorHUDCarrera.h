#pragma once

namespace engine {
class GameObject;
}

// The always-visible part of the race screen: lap times, bars, speed, tyres, DRS, weather, warning
// icons, start lights, the menu and camera buttons, the lane and pit controls, the side lists, the
// message banner and the pit-stop progress indicator. Part of ConstructorGUICarrera.
class ConstructorHUDCarrera {
public:
    // A frame-rate counter in the bottom left corner (the game's --show-fps); off by default.
    static inline bool mostrar_fps = false;

    // `raiz` is the race canvas; the components it wires live on `game_logic` and on `raiz`.
    static void Construir(engine::GameObject& raiz, engine::GameObject& game_logic);
};
