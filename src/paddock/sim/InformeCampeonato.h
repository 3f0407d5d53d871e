#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/HistorialInforme.h"

// What a headless championship run produced, and its two printed forms. Positions are 1-based, as
// the player sees them; money figures are those of the result screen.
struct InformeCampeonato {
    // What a manager bought through a scene's button; `price` is what the money fell by (a
    // sponsor's signing, which pays its advance, has a negative one).
    struct Compra {
        std::string scene;
        std::string item;
        int level_after = 0;
        int price = 0;
        int money_after = 0;
    };
    struct Carrera {
        int index = 0;  // calendar position 0-23
        std::string scene;
        std::string circuit;
        int laps = 0;
        int position = 0;
        bool retired = false;
        int points = 0;
        float best_lap = 0.0f;
        int money_before = 0;
        int money_after = 0;
        int sponsor_stage = 0;
        int sponsor_objective = 0;
        int position_money = 0;
        int team_expenses = 0;
        int driver_salary = 0;
        int championship_prizes = 0;
        int experience = 0;
        std::array<int, 6> wear{};
        int counter_after = 0;
        std::vector<std::string> scenes;
        HistorialInforme history;  // the race lap by lap
        // Bought between the previous race and this one.
        std::vector<Compra> purchases;
    };
    struct Fila {
        int slot = 0;
        std::string driver;
        int points = 0;
    };

    // One championship of a run of several: its races are `races[primera_carrera ...]`, its table
    // the one of its last race (a run that stops part-way ends with a season still open).
    struct Temporada {
        int primera_carrera = 0;
        int numero_carreras = 0;
        std::vector<Fila> standings;
        std::optional<std::string> champion;
        int money_end = 0;
    };

    std::uint64_t seed = 0;
    int car = 0;
    int difficulty = 0;
    std::vector<Carrera> races;
    std::vector<Fila> standings;
    std::optional<std::string> champion;
    std::vector<int> achievements;
    // The manager's policy; with `none` the report has no purchases, spending or seasons unless
    // several seasons were asked for.
    std::string manager = "none";
    bool varias_temporadas = false;
    std::vector<Temporada> seasons;
    double game_seconds = 0.0;
    double wall_seconds = 0.0;

    std::string AJson() const;
    // Money spent by scene over races [primera, primera + numero).
    std::map<std::string, int> Gastado(int primera, int numero) const;
    // A readable line per race and the final table.
    std::string ATabla() const;
};
