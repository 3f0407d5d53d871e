#pragma once
#include <string>

namespace engine {
class Engine;
}

// The pre-race scene "EscenaPreviaPartida": the calendar map, the forecast, the tyre and driving
// style panels, the difficulty panel, the controls reminder and the start button.
class EscenaPreviaPartida {
public:
    static constexpr const char* kNombre = "EscenaPreviaPartida";

    static void Construir(engine::Engine& engine);
    // Where the map icon of race k sits on its panel (both calendars share the route).
    static float IconoX(int k);
    static float IconoY(int k);
};
