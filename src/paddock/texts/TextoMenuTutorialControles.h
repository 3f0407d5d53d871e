#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// The controls tutorial shown before the start: lane buttons and the pit-lane icon.
class TextoMenuTutorialControles : public engine::Component {
public:
    engine::Text* guitext_titulo_tutorial = nullptr;
    engine::Text* guitext_titulo_carril_externo = nullptr;
    engine::Text* guitext_titulo_carril_central = nullptr;
    engine::Text* guitext_titulo_carril_interno = nullptr;
    engine::Text* guitext_informacion_boxes = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
