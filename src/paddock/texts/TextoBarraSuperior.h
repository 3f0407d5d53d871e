#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the top bar shared by the menu screens.
class TextoBarraSuperior : public engine::Component {
public:
    engine::Text* guitext_boton_atras = nullptr;
    engine::Text* guitext_boton_menu_principal = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
