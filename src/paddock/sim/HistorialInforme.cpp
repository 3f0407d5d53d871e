/*
 * Copies the live race history into plain values and turns them into JSON. Once Desde has taken
 * the copy, VueltasJson and AJson read nothing else, so later changes to the history do not reach
 * a report. Times stay unrounded in the copy and are rounded only when printed.
 */
#include "sim/HistorialInforme.h"

#include <algorithm>
#include <cmath>

#include "career/HistorialCarrera.h"

namespace {
const char* kNombresNeumaticos[6] = {"super_blandos",      "blandos",       "medios", "duros",
                                     "lluvia_intermedios", "lluvia_extrema"};

// Milliseconds, so a report does not carry a float's binary tail.
double Redondeo(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}
}  // namespace

HistorialInforme HistorialInforme::Desde(const HistorialCarrera& historial) {
    HistorialInforme h;
    for (int c = 0; c < historial.NumeroCoches(); ++c) {
        std::vector<Vuelta> lista;
        for (const HistorialCarrera::Vuelta& v : historial.VueltasCoche(c)) {
            // A tyre value outside the table takes the nearest end, so 7 reads entry 5 instead of
            // running past the array.
            int k = std::clamp(static_cast<int>(v.neumaticos), 0, 5);
            lista.push_back({v.vuelta, v.posicion, v.tiempo_carrera, v.diferencia, kNombresNeumaticos[k],
                             v.boxes, v.abandono});
        }
        // A car with no laps still gets an empty list, which keeps each place in cars equal to the
        // car index.
        h.cars.push_back(std::move(lista));
    }
    for (int vuelta = 1; vuelta <= historial.VueltasLider(); ++vuelta)
        if (historial.Lluvia(vuelta)) h.rain_laps.push_back(vuelta);
    return h;
}

nlohmann::ordered_json HistorialInforme::VueltasJson(int coche) const {
    // Starting from array() makes an empty result print as [] instead of null.
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    if (coche < 0 || coche >= static_cast<int>(cars.size())) return lista;
    for (const Vuelta& v : cars[static_cast<std::size_t>(coche)])
        lista.push_back({{"lap", v.lap},
                         {"position", v.position},
                         {"race_time", Redondeo(v.race_time)},
                         {"gap", Redondeo(v.gap)},
                         {"tyres", v.tyres},
                         {"pitted", v.pitted},
                         {"retired", v.retired}});
    return lista;
}

nlohmann::ordered_json HistorialInforme::AJson() const {
    nlohmann::ordered_json j;
    j["rain_laps"] = rain_laps;
    j["cars"] = nlohmann::ordered_json::array();
    for (std::size_t c = 0; c < cars.size(); ++c)
        j["cars"].push_back({{"index", c}, {"laps", VueltasJson(static_cast<int>(c))}});
    return j;
}
