#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

// Keeps every race run in an engine as a replay in the data directory's replays/ folder (the newest
// CarpetaRepeticiones::kGuardadas kept). The race builder tells it when a race starts, before
// anything of it is built: it takes the play stream, the clock and the per-run values then, and
// from then on notes every career value the race reads and every command the player gives between
// two steps (the race's buttons, the keys the race reads itself, a policy's orders). When the race
// ends it takes the fingerprint of the standings; the replay is written once the race scene is
// left, or the recording stopped.
class GrabadoraRepeticion {
public:
    GrabadoraRepeticion() = delete;

    // `semilla` is the run's seed as its report tells it; `vueltas_entrenamiento` the laps a
    // headless training run is given (0: none); `version` the build's.
    static void Activar(engine::Engine& engine, const std::filesystem::path& directorio_datos,
                        std::uint64_t semilla, const std::string& version, int vueltas_entrenamiento = 0);
    // Writes the race still to be written and stops recording; false (and why) when it could not
    // be written.
    static bool Desactivar(std::string& error);
    static bool Activa();

    // The race builder: before the race scene `escena` is built, and once it is.
    static void EmpezarCarrera(engine::Engine& engine, const std::string& escena);
    static void VincularCarrera(engine::Engine& engine);
    // A policy's order, given between two steps.
    static void AnotarOrden(engine::Engine& engine, const std::string& nombre, int valor);
    // Writes the race recorded once it has ended (a race left unfinished is dropped); nothing to
    // write is no failure.
    static bool Guardar(std::string& error);
    // The last replay written in this run; empty when none.
    static const std::filesystem::path& UltimaGuardada();
    // Puts back the recording's watch on the buttons (after a replay had its own).
    static void InstalarPuerta();
};
