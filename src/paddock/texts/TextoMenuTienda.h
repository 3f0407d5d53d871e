#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the shop panel, set each time it opens so they are in the language in force.
class TextoMenuTienda : public engine::Component {
public:
    engine::Text* guitext_titulo = nullptr;
    engine::Text* guitext_sin_dinero_real = nullptr;
    engine::Text* guitext_como_ganar_dinero = nullptr;
    engine::Text* guitext_videos_recompensa = nullptr;
    engine::Text* guitext_boton_cerrar = nullptr;

    void OnEnable() override { EstablecerTexto(); }
    void EstablecerTexto();
};
