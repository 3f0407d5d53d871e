#pragma once
#include <string>

namespace engine {
class GameObject;
}
class EtiquetasTextoJuego;
class GestionadorCocheMenu;
class HUDDinero;
class LogicaEscenaMenuInicio;
class TextoEscenaMenuPrincipal;
class TextoMenuEditorNombres;

// The overlay panels of the main menu (game mode, standings, finances, language, driver names,
// information), each a centred panel over a dim with its close button "BotonCerrarMenus".
class ConstructorPanelesMenuPrincipal {
public:
    struct Contexto {
        engine::GameObject* gui_escena;
        engine::GameObject* lienzo;
        LogicaEscenaMenuInicio* logica;
        TextoEscenaMenuPrincipal* textos;
        EtiquetasTextoJuego* etiquetas;
        GestionadorCocheMenu* exposicion;
        HUDDinero* dinero;
    };

    static void Construir(const Contexto& c);

private:
    static engine::GameObject* Superpuesto(const Contexto& c, const char* nombre, float ancho, float alto,
                                           const std::string* titulo);
    static void ModoJuego(const Contexto& c);
    static void Clasificacion(const Contexto& c);
    static void Finanzas(const Contexto& c);
    static void Idioma(const Contexto& c);
    static void Nombres(const Contexto& c);
    static void Informacion(const Contexto& c);
};
