#pragma once

namespace engine {
class GameObject;
}
class MenuAjustesJuego;

// Builds the settings panel, hidden, under `padre`: an overlay "MenuAjustesJuego" that dims and
// takes the clicks of what is behind, and on it an opaque "Panel" of two columns of settings, each
// a title with its value between a lower and a higher button (or one button that switches it), and
// the close button "BotonCerrarAjustes". Sized to fit the screen at the largest interface scale.
class ConstructorMenuAjustesJuego {
public:
    static MenuAjustesJuego* Construir(engine::GameObject* padre);
};
