#pragma once
#include <string>

#include "sim/InformeCampeonato.h"
#include "sim/OpcionesCampeonato.h"

namespace engine {
class Engine;
}

// Plays the selected car's championship headless through the real scenes, pressing their real
// buttons: main menu, pre-race (continue, difficulty, start), the race with the automatic driver,
// the break, the result (continue through every panel), car development when the result sends
// the car there (and back), main menu; with a manager, the scenes it buys in before each race.
// The same seed and store give the same report.
class SimuladorCampeonato {
public:
    // Wall seconds of the frames spent in races (building them included) and in every other scene.
    struct Tiempos {
        double carreras = 0.0;
        double menus = 0.0;
    };

    // Exit status: 0 done, 1 the run could not be completed, 2 bad input (message in `error`).
    static int Ejecutar(const OpcionesCampeonato& opciones, InformeCampeonato& informe, std::string& error,
                        Tiempos* tiempos = nullptr);

    // Frames a menu scene may take before the run gives up on it (a flow that never moves on).
    static constexpr int kFramesMaximosMenu = 60 * 120;

    // Puts the per-run state of the scenes back as a freshly started game has it.
    static void ReiniciarEstadoDeEjecucion();

private:
    // The championship from the main menu on; false (and why) when it could not be completed.
    static bool Jugar(engine::Engine& engine, const OpcionesCampeonato& opciones, InformeCampeonato& informe,
                      Tiempos* tiempos, std::string& error);
};
