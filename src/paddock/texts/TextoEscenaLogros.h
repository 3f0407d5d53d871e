#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"

// Titles of the 24 achievements of the achievements scene.
class TextoEscenaLogros : public engine::Component {
public:
    static constexpr int numero_logros = 24;

    // One title label per achievement, in achievement order.
    std::array<engine::Text*, numero_logros> array_guitext_titulos_logros{};

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
