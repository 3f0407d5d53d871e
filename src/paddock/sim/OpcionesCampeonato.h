#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/PoliticaGerente.h"

// The command line of a headless championship run (paddock-sim championship).
struct OpcionesCampeonato {
    int coche = 0;
    // Races to play; empty: to the end of the championship.
    std::optional<int> carreras;
    std::uint64_t semilla = 1;
    // Pressed on the pre-race difficulty panel; empty: the stored one stays.
    std::optional<int> dificultad;
    std::string directorio_datos;
    bool json = false;
    // --chart: a PNG of the season chart after the run; empty: none.
    std::string grafico;
    // In every race: the speed control at its start, and the game time into it at which "skip to the
    // result" is pressed.
    int velocidad = 1;
    std::optional<double> saltar_en;
    // The build's version, kept in the replays a run writes.
    std::string version;
    // How the player's car is driven in every race, as `race --policy` takes it.
    std::string politica = "auto";
    // What the team manager does between races (the `none` row: nothing).
    PoliticaGerente gerente = PoliticaGerente::Tabla().front();
    // Championships played back to back (with `carreras` empty).
    int temporadas = 1;

    // Parses the arguments after the program name (the first is "championship") as paddock-sim
    // does; on bad input (or another subcommand) returns nothing and sets `error`.
    static std::optional<OpcionesCampeonato> Analizar(const std::vector<std::string>& args,
                                                      std::string& error);
};
