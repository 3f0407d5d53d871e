#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"

// Category buttons of the upgrades panel.
class TextoMenuMejoras : public engine::Component {
public:
    static constexpr int numero_categorias = 8;

    // Indexed like the upgrade categories of DatosCoches (0 aerodynamics ... 7 exhaust).
    std::array<engine::Text*, numero_categorias> array_guitext_categorias{};

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
