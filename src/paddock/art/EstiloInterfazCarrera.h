#pragma once

namespace engine {
class GameObject;
}

// Puts the race interface into the art kit's look without moving anything: the plain boxes of
// panels and buttons get the kit's rounded panel picture (thin bars and list rows stay square, so
// they still line up edge to edge), the minimap square gets the kit's light frame, and the dim
// behind the tyre choice lifts when the menu closes.
class EstiloInterfazCarrera {
public:
    // Smallest side, in reference units, of a box that gets rounded corners.
    static constexpr float kLadoMinimoRedondeado = 48.0f;

    // `lienzo` is the race canvas; the frame goes under its child `hud` so that menus cover it.
    static void Aplicar(engine::GameObject& lienzo, engine::GameObject* hud);
    // Light lines of `grosor` reference units round the minimap square (the viewer's HUD too).
    static void MarcoMinimapa(engine::GameObject& hud, float grosor = 5);

private:
    static void Redondear(engine::GameObject& lienzo);
    // The race data layer behind the tyre choice dims the race only while that menu is open.
    static void VeloNeumaticos(engine::GameObject& lienzo);
};
