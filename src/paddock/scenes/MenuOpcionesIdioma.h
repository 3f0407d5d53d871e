#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {
class AudioSource;
}
class EtiquetasTextoJuego;
class LogicaEscenaMenuInicio;
class TextoEscenaMenuPrincipal;
class TextoMenuEditorNombres;
class TextoMenuTutorial;

// The language panel of the main menu: picking a language saves it and turns the menu's labels
// over at once.
class MenuOpcionesIdioma : public engine::Component {
public:
    std::vector<engine::GameObject*> array_bordes_seleccion_idiomas;
    TextoEscenaMenuPrincipal* script_texto_escena = nullptr;
    TextoMenuTutorial* script_texto_menu_tutorial = nullptr;
    LogicaEscenaMenuInicio* script_menu_inicio = nullptr;
    // The other labels of the menu that follow the language.
    TextoMenuEditorNombres* script_texto_editor_nombres = nullptr;
    EtiquetasTextoJuego* script_etiquetas = nullptr;

    void Start() override;
    void ActivarBordeSeleccionIdioma(int indice);
    void BotonSeleccionIdiomas(int indice_idioma);

private:
    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
