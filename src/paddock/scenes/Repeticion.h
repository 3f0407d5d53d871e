#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceEntry.h"
#include "platform/Random.h"
#include "scenes/ValoresCarrera.h"

// One race kept to be watched again: what it started from (the scene, the play stream, the clock,
// the career values it read) and the player's commands with the step each took effect at, with a
// fingerprint of the standings it ended in. Kept as a short text file that ends in a checksum, so
// a damaged or cut file is told from a good one.
struct Repeticion {
    static constexpr int kVersionFormato = 1;
    static constexpr const char* kCabecera = "paddock-replay";
    // A replay of the longest race is a few kilobytes; anything near this is no replay of ours.
    static constexpr std::size_t kTamanoMaximo = std::size_t{4} * 1024 * 1024;

    // A player command between two steps: `paso` steps after the race was built. `tipo` is
    // "press" (a button at path `objetivo`), "key" (a key read by the race itself) or "order" (a
    // command of OrdenesPiloto named `objetivo`, with `valor`).
    struct Orden {
        std::uint64_t paso = 0;
        std::string tipo;
        std::string objetivo;
        int valor = 0;
        bool operator==(const Orden&) const = default;
    };

    std::string version_juego;  // the build that recorded it, for the record
    std::string escena;
    std::uint64_t semilla = 0;      // the run's seed as its report tells it
    int coche = 0;                  // the selected car
    int vueltas_entrenamiento = 0;  // the laps a headless training run was given (0: none)
    engine::Random::State azar{};
    double tiempo = 0.0;
    double tiempo_sin_escala = 0.0;
    float escala_tiempo = 1.0f;
    ValoresCarrera valores;
    std::vector<engine::PreferenceEntry> carrera;  // the career values the race read, as they started
    std::vector<Orden> ordenes;
    std::uint64_t huella = 0;  // HuellaCarrera of the standings it ended in

    std::string ATexto() const;
    // Nothing (and why in `error`) for text that is not a whole replay of this format.
    static std::optional<Repeticion> DesdeTexto(const std::string& texto, std::string& error);
    // Reads at most kTamanoMaximo bytes; the message names the file.
    static std::optional<Repeticion> Leer(const std::filesystem::path& archivo, std::string& error);
    // Whole or not at all: a temporary file beside it, then renamed over it.
    bool Escribir(const std::filesystem::path& archivo, std::string& error) const;
};
