#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "sim/OpcionesCampeonato.h"

// The command line of paddock-sim: a headless race, a training run or a whole championship.
struct OpcionesSimulacion {
    enum class Modo { carrera, entrenamiento, campeonato, repeticion };
    enum class Politica { automatica, ninguna, habil };

    Modo modo = Modo::carrera;
    int coche = 0;
    // Championship race counter J (race); empty: the one stored for the car.
    std::optional<int> carrera;
    // Training circuit N and laps K.
    int circuito = 0;
    int vueltas = 3;
    std::optional<int> dificultad;
    std::optional<int> neumaticos;
    std::optional<int> conduccion;
    // Language of the run's texts (0 Spanish, 1 English); empty: the saved one.
    std::optional<int> idioma;
    std::uint64_t semilla = 1;
    std::string directorio_datos;
    Politica politica = Politica::automatica;
    bool politica_indicada = false;
    std::string guion;
    bool json = false;
    // --chart: a PNG of the run's chart (the lap chart, or the training lap times); empty: none.
    std::string grafico;
    // The HUD's speed control at the start of the race (1, 2, 4, 8 or 16), and the race's game time
    // at which "skip to the result" is pressed (none: the race is watched to the end).
    int velocidad = 1;
    std::optional<double> saltar_en;
    // The replay file to run again (replay).
    std::string repeticion;
    // The build's version, kept in the replays a run writes.
    std::string version;
    // Every step as a window's would be, looks-only components included (tests; no option sets it).
    bool dibujar_fotogramas = false;
    // The championship subcommand's own options (its --json included).
    OpcionesCampeonato campeonato;

    // Parses the arguments after the program name into `opciones`; also tells a request for help.
    static engine::CommandLine::Outcome Leer(const std::vector<std::string>& args,
                                             OpcionesSimulacion& opciones);
    // The same when only the options matter: nothing on bad input (or --help), with the reason in `error`.
    static std::optional<OpcionesSimulacion> Analizar(const std::vector<std::string>& args,
                                                      std::string& error);
};
