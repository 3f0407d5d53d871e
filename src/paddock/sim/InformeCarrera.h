#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/HistorialInforme.h"

// What a headless race or training run produced, and its two printed forms. Positions are 1-based,
// as the player sees them.
struct InformeCarrera {
    struct Coche {
        int index = 0;
        std::string name;
        std::string driver;
        int position = 0;
        int distance = 0;
        int pit_stops = 0;
        std::string tyres;
        float tyre_state = 0.0f;
        bool engine_failed = false;
        int points = 0;
    };
    // One line of the training lap list, as the results screen shows it (set numbers 1-3).
    struct VueltaListada {
        int lap = 0;
        float time = 0.0f;
        std::string tyres;
        int engine = 0, transmission = 0, suspension = 0, aerodynamics = 0;
        bool setup_changed = false;  // in lap order: the setup differs from the lap before's
    };
    struct Evento {
        float time = 0.0f;
        std::string type;  // "message" or "pit"
        std::string text;  // the banner text, or the car that stopped
    };

    std::uint64_t seed = 0;
    std::string mode;  // "race" or "training"
    std::string scene;
    std::string circuit;
    int car = 0;
    int laps = 0;
    int nodes_per_lap = 0;
    int clima = 0;
    bool lloviendo = false;
    float tiempo_inicio_lluvia = 0.0f;
    float duracion_lluvia = 0.0f;
    std::vector<Coche> cars;
    int player_position = 0;
    bool player_retired = false;
    float best_lap = 0.0f;
    std::vector<float> lap_times;
    std::vector<VueltaListada> lap_list;       // training only, fastest first
    std::vector<VueltaListada> training_laps;  // training only, in lap order
    HistorialInforme history;                  // each car's laps (cars[i].laps in the JSON) and the rain laps
    std::vector<Evento> events;
    float game_seconds = 0.0f;
    std::uint64_t frames = 0;

    std::string AJson() const;
    // A readable classification table.
    std::string ATabla() const;
};
