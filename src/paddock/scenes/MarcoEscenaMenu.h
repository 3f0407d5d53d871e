#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

class HUDDinero;
class LogicaBarraSuperiorMenus;

// The common frame of a menu scene in one call: the canvas "CanvasMenu" with a backdrop, the
// scene's own interface root "GUIEscena", the top bar with its title and the money counter, the
// tutorial and the shop, the click, cash, purchase and message sounds and the background music.
class MarcoEscenaMenu {
public:
    struct Opciones {
        std::string titulo;
        // Back and main-menu buttons (the main menu itself has none).
        bool atras_y_menu = true;
        // A painted backdrop; off where a 3D scene shows behind the menu.
        bool fondo = true;
    };
    struct Piezas {
        engine::GameObject* lienzo = nullptr;
        engine::GameObject* gui_escena = nullptr;
        engine::GameObject* barra = nullptr;
        engine::GameObject* gui_tutorial = nullptr;
        engine::GameObject* menu_tienda = nullptr;
        LogicaBarraSuperiorMenus* logica_barra = nullptr;
        HUDDinero* hud_dinero = nullptr;
        engine::Text* titulo = nullptr;
    };

    static constexpr const char* kLienzo = "CanvasMenu";

    static Piezas Construir(engine::Engine& e, const Opciones& opciones);
    static void ConstruirSonidos(engine::Engine& e);
    static void ConstruirMusica(engine::Engine& e);
    // Escape tries `cierres` (the scene's panel close buttons, open panels first), then the kit's own
    // closes, then the top bar's back; Enter tries `predeterminados` in order. Paths are under the
    // canvas. Replaces the keys of any earlier scene.
    static void AsignarTeclas(const std::vector<std::string>& cierres,
                              const std::vector<std::string>& predeterminados);

private:
    static void ConstruirBarra(engine::GameObject* lienzo, const Opciones& opciones, Piezas& piezas);
    static void ConstruirTutorial(engine::GameObject* lienzo, Piezas& piezas);
    static void ConstruirTienda(engine::GameObject* lienzo, Piezas& piezas);
};
