#pragma once
#include <string>

#include "scenes/MarcoEscenaMenu.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class EtiquetasTextoJuego;
class LogicaEscenaMenuInicio;
class TextoEscenaMenuPrincipal;

// The scene "EscenaMenuPrincipal": the showroom car in 3D behind the hub, the hub panel (the
// championship in force, the way to every other scene, the progress bars, the sponsor marks), the
// bottom bar (language, names, links), the overlay panels and the settings.
class ConstructorMenuPrincipal {
public:
    static constexpr const char* kEscena = "EscenaMenuPrincipal";
    static void Construir(engine::Engine& e);
    // The pages of the chat and video buttons, the build's settings by default; a button without
    // one is not built.
    static std::string direccion_chat;
    static std::string direccion_videos;

private:
    struct Hub {
        engine::GameObject* raiz;
        LogicaEscenaMenuInicio* logica;
        TextoEscenaMenuPrincipal* textos;
        EtiquetasTextoJuego* etiquetas;
    };
    static void PanelCampeonato(const Hub& h);
    static void PanelProgreso(const Hub& h);
    static void ColumnaEscenas(const Hub& h);
    static void BarraInferior(const Hub& h, engine::GameObject* gui_escena);
    static void Ajustes(const MarcoEscenaMenu::Piezas& marco, EtiquetasTextoJuego* etiquetas);
    static void AsignarTeclas();
};
