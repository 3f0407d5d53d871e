#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the car maintenance panel.
class TextoMenuMantenimiento : public engine::Component {
public:
    engine::Text* guitext_info_detallada_mantenimiento_del_vehiculo = nullptr;
    engine::Text* guitext_prestaciones_rendimiento = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
