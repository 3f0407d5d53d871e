#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Section titles of the sponsors scene.
class TextoEscenaPatrocinadores : public engine::Component {
public:
    engine::Text* guitext_patrocinadores_por_carrera = nullptr;
    engine::Text* guitext_patrocinadores_por_objetivo = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
