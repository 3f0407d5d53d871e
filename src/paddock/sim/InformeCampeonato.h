#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/HistorialInforme.h"

// What a headless championship run produced, and its two printed forms. Positions are 1-based, as
// the player sees them; money figures are those of the result screen.
struct InformeCampeonato {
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
    };
    struct Fila {
        int slot = 0;
        std::string driver;
        int points = 0;
    };

    std::uint64_t seed = 0;
    int car = 0;
    int difficulty = 0;
    std::vector<Carrera> races;
    std::vector<Fila> standings;
    std::optional<std::string> champion;
    std::vector<int> achievements;
    double game_seconds = 0.0;
    double wall_seconds = 0.0;

    std::string AJson() const;
    // A readable line per race and the final table.
    std::string ATabla() const;
};
