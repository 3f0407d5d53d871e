#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class HistorialCarrera;

// The race lap by lap as the reports print it: per car, one entry per lap it completed (positions
// 1-based among the cars that completed that lap), and the laps run in the rain.
struct HistorialInforme {
    struct Vuelta {
        int lap = 0;
        int position = 0;
        float race_time = 0.0f;
        float gap = 0.0f;
        std::string tyres;
        bool pitted = false;
        bool retired = false;
    };

    std::vector<std::vector<Vuelta>> cars;  // by car index
    std::vector<int> rain_laps;

    static HistorialInforme Desde(const HistorialCarrera& historial);
    // The "laps" list of one car (empty for an unknown one).
    nlohmann::ordered_json VueltasJson(int coche) const;
    // {"rain_laps": [...], "cars": [{"index", "laps"}...]}, as a championship race carries it.
    nlohmann::ordered_json AJson() const;
};
