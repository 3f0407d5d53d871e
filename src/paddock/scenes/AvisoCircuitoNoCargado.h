#pragma once
#include <string>

#include "platform/Component.h"

namespace engine {
class Engine;
}

// What a race scene shows in place of the race when its circuit file cannot be loaded: that the
// circuit could not be loaded, the loader's reason, and Continue (BotonContinuar) back to the main
// menu. No race ran, so nothing of the career changed.
class AvisoCircuitoNoCargado : public engine::Component {
public:
    static constexpr const char* kLienzo = "CanvasAvisoCircuito";

    // Circuits that could not be loaded in this run: a headless game ends with a failure then.
    static inline int circuitos_no_cargados = 0;

    // Builds the notice as the scene, on the loader's reason `motivo`.
    static void Construir(engine::Engine& engine, const std::string& motivo);

    void BotonContinuar();
};
