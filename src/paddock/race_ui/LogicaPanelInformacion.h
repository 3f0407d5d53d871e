#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// An information panel with a title and its messages; it can hide itself.
class LogicaPanelInformacion : public engine::Component {
public:
    engine::Text* texto_titulo = nullptr;
    engine::Text* texto_informacion_escena = nullptr;
    engine::Text* texto_informacion_dinero_insuficiente = nullptr;
    engine::Text* texto_informacion_i_mas_d_insuficiente = nullptr;
    engine::Text* texto_experto = nullptr;

    void Desaparecer();
};
