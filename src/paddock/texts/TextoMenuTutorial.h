#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// The tutorial panel: five topic buttons and their pages. The language menu runs
// EstablecerTexto again right after a language is picked.
class TextoMenuTutorial : public engine::Component {
public:
    engine::Text* guitext_boton_neumaticos_menu_tutorial = nullptr;
    engine::Text* guitext_boton_ajustes_menu_tutorial = nullptr;
    engine::Text* guitext_boton_pilotos_menu_tutorial = nullptr;
    engine::Text* guitext_boton_mejoras_menu_tutorial = nullptr;
    engine::Text* guitext_boton_mantenimiento_menu_tutorial = nullptr;
    engine::Text* guitext_tutorial_neumaticos = nullptr;
    engine::Text* guitext_tutorial_ajustes = nullptr;
    engine::Text* guitext_tutorial_piloto = nullptr;
    engine::Text* guitext_tutorial_mejoras = nullptr;
    engine::Text* guitext_tutorial_mantenimiento = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
