#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
}
struct Repeticion;

// Plays a replay: the next race scene is built from the replay's start (the play stream, the clock,
// the per-run values, its career values in a store of its own in memory, so the career is never
// read or written), and the recorded commands are given back at the steps they took effect at.
// The viewer keeps the speed control; the pause button (Escape) leaves the replay, and every other
// control of the race is the recording's. When the race ends its standings are checked against the
// recorded fingerprint, and the game is put back as it was before the replay.
class ReproductorRepeticion {
public:
    // Where the game goes when the replay is over.
    enum class Vuelta { ninguna, escena_anterior, salir };

    ReproductorRepeticion() = delete;

    // What the command-line tools say of a replay that no longer gives its race.
    static constexpr const char* kNoReproduce =
        "this replay was recorded by another version and no longer gives the same race";

    // The result scene's "watch again": the replay in `archivo`, and back to the scene it was
    // pressed in; false (and why) when the file cannot be played.
    static bool VerDeNuevo(engine::Engine& engine, const std::string& archivo, std::string& error);
    // Makes `r` the race the next race scene builds, and puts its per-run and career values in
    // place at once.
    static void Preparar(engine::Engine& engine, const Repeticion& r, Vuelta vuelta);
    // Prepared or running.
    static bool Activa();
    // The race builder: before the race scene `escena` is built, and once it is.
    static void EmpezarCarrera(engine::Engine& engine, const std::string& escena);
    static void VincularCarrera(engine::Engine& engine);
    // Gives the commands due before the next step (the engine's step start does it too).
    static void AplicarDebidas(engine::Engine& engine);
    // Whether the race ended as recorded; empty until it has ended.
    static std::optional<bool> Reproduce();
    // Ends the replay, puts the game back as it was, then goes where Preparar was told.
    static void Terminar(engine::Engine& engine);
    // Runs `r` headless, in an engine of its own (no other may be running): false, with the
    // player's message in `error`, when it no longer gives the race it recorded.
    static bool Verificar(const Repeticion& r, std::string& error);
};
