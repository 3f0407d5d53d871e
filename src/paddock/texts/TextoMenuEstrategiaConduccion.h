#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the driving-style menu (race and pre-race).
class TextoMenuEstrategiaConduccion : public engine::Component {
public:
    engine::Text* guitext_titulo_mapa_motor_conservador = nullptr;
    engine::Text* guitext_titulo_mapa_motor_equilibrado = nullptr;
    engine::Text* guitext_titulo_mapa_motor_agresivo = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_conservador = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_equilibrado = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_agresivo = nullptr;
    engine::Text* guitext_prestaciones_rendimiento = nullptr;
    engine::Text* guitext_prestaciones_desgaste_neumaticos = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
