/*
 * Holds the label pointers of the car development scene and fills them when the component starts.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the car development scene.
class TextoEscenaDesarrolloCoche : public engine::Component {
public:
    // The scene sets these pointers, and has to do so before Start; one left null is skipped.
    engine::Text* guitext_prestaciones_velocidad_maxima = nullptr;
    engine::Text* guitext_prestaciones_aceleracion = nullptr;
    engine::Text* guitext_prestaciones_agarre = nullptr;
    engine::Text* guitext_prestaciones_frenada = nullptr;
    engine::Text* guitext_boton_mejoras = nullptr;
    engine::Text* guitext_boton_ajustes = nullptr;
    engine::Text* guitext_boton_mantenimiento = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
