#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the difficulty panel of the pre-race scene.
class TextoMenuDificultad : public engine::Component {
public:
    engine::Text* guitext_titulo_dificultad_amateur = nullptr;
    engine::Text* guitext_titulo_dificultad_avanzado = nullptr;
    engine::Text* guitext_titulo_dificultad_profesional = nullptr;
    engine::Text* guitext_info_dificultad_amateur = nullptr;
    engine::Text* guitext_info_dificultad_avanzado = nullptr;
    engine::Text* guitext_info_dificultad_profesional = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
