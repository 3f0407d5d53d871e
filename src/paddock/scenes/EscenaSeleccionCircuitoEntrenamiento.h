#pragma once

namespace engine {
class Engine;
}

// "EscenaSeleccionCircuitoEntrenamiento": the 24 circuits of the selected car's calendar as
// buttons with each circuit's outline and name; the classic calendar's panel for cars 0 and 1,
// the 2022 calendar's for car 2.
class EscenaSeleccionCircuitoEntrenamiento {
public:
    static void Construir(engine::Engine& e);
};
