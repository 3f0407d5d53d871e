#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the tyre choice menu (race and pre-race).
class TextoMenuEstrategiaNeumaticos : public engine::Component {
public:
    static constexpr int numero_neumaticos = 6;

    // Compound names indexed by TipoNeumatico.
    std::array<engine::Text*, numero_neumaticos> array_guitext_neumaticos{};
    engine::Text* guitext_prestaciones_velocidad_maxima = nullptr;
    engine::Text* guitext_prestaciones_desgaste_neumaticos = nullptr;
    engine::Text* guitext_prestaciones_agarre = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
