#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the in-race car status menu.
class TextoMenuEstadoCoche : public engine::Component {
public:
    // Setup areas, each followed by the chosen setting.
    engine::Text* guitext_boton_ajustes_motor = nullptr;
    engine::Text* guitext_boton_ajustes_transmision = nullptr;
    engine::Text* guitext_boton_ajustes_suspension = nullptr;
    engine::Text* guitext_boton_ajustes_aerodinamica = nullptr;
    engine::Text* guitext_titulo_configuracion_seleccionada = nullptr;
    engine::Text* guitext_titulo_rendimiento = nullptr;
    engine::Text* guitext_titulo_rendimiento_global = nullptr;
    engine::Text* guitext_boton_mantenimiento = nullptr;
    engine::Text* guitext_titulo_rendimiento_total = nullptr;
    engine::Text* guitext_titulo_rendimiento_neto = nullptr;
    // Performance figures, each followed by its value.
    engine::Text* guitext_prestaciones_velocidad_maxima = nullptr;
    engine::Text* guitext_prestaciones_aceleracion = nullptr;
    engine::Text* guitext_prestaciones_agarre = nullptr;
    engine::Text* guitext_prestaciones_frenada = nullptr;
    engine::Text* guitext_prestaciones_desgaste_neumaticos = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
