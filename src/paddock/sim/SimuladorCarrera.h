#pragma once
#include <string>

#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"

namespace engine {
class Engine;
}
class GameLogic;

// Runs one championship race or training run headless through the real race scene, prepared as the
// pre-race scene would, and reports it. The same seed, store and inputs give the same report.
class SimuladorCarrera {
public:
    // Exit status: 0 done, 1 the run could not be completed, 2 bad input (message in `error`).
    static int Ejecutar(const OpcionesSimulacion& opciones, InformeCarrera& informe, std::string& error);

    // The frame limit of one run (two hours of frames at 60 per second): a script that leaves the
    // game paused cannot keep the tool running for ever.
    static constexpr std::uint64_t kFramesMaximos = 60ull * 60 * 120;

    // Puts the per-run career fields back as a freshly started game has them (tests share it).
    static void ReiniciarEstadoDeEjecucion();
    // Prepares the run in the current store as the launch, the main menu and the pre-race scene
    // would, with the options' choices in place of the player's.
    static void PrepararCarrera(const OpcionesSimulacion& opciones);

private:
    static bool AbrirCarrera(const OpcionesSimulacion& opciones, std::string& error);
    // Runs the replay file of the options again; exit status 2 when it is unusable or no longer gives
    // the race it recorded.
    static int EjecutarRepeticion(const OpcionesSimulacion& opciones, InformeCarrera& informe,
                                  std::string& error);
    // The race controller of the loaded scene, or nothing when the scene is no race.
    static GameLogic* LogicaDeCarrera(engine::Engine& engine);
    static void CompletarInforme(engine::Engine& engine, GameLogic& game_logic,
                                 const OpcionesSimulacion& opciones, InformeCarrera& informe);
};
