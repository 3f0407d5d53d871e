#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the car setup menu: the four setup areas and the performance bars.
class TextoMenuAjustes : public engine::Component {
public:
    engine::Text* guitext_boton_ajustes_motor = nullptr;
    engine::Text* guitext_boton_ajustes_transmision = nullptr;
    engine::Text* guitext_boton_ajustes_suspension = nullptr;
    engine::Text* guitext_boton_ajustes_aerodinamica = nullptr;
    engine::Text* guitext_prestaciones_velocidad_maxima = nullptr;
    engine::Text* guitext_prestaciones_aceleracion = nullptr;
    engine::Text* guitext_prestaciones_agarre = nullptr;
    engine::Text* guitext_prestaciones_desgaste_neumaticos = nullptr;
    engine::Text* guitext_prestaciones_frenada = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
