#include "sim/InformeCarrera.h"

#include <algorithm>
#include <cstdio>

namespace {
std::string Decimal(float v, int cifras) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.*f", cifras, static_cast<double>(v));
    return texto;
}

std::string Cadena(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            out += u;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Booleano(bool b) { return b ? "true" : "false"; }

std::string FilaCoche(const InformeCarrera::Coche& c) {
    return "{\"index\": " + std::to_string(c.index) + ", \"name\": " + Cadena(c.name) +
           ", \"driver\": " + Cadena(c.driver) + ", \"position\": " + std::to_string(c.position) +
           ", \"distance\": " + std::to_string(c.distance) + ", \"pit_stops\": " + std::to_string(c.pit_stops) +
           ", \"tyres\": " + Cadena(c.tyres) + ", \"tyre_state\": " + Decimal(c.tyre_state, 2) +
           ", \"engine_failed\": " + Booleano(c.engine_failed) + ", \"points\": " + std::to_string(c.points) + "}";
}

std::string FilaEvento(const InformeCarrera::Evento& e) {
    return "{\"time\": " + Decimal(e.time, 3) + ", \"type\": " + Cadena(e.type) + ", \"text\": " + Cadena(e.text) +
           "}";
}

std::string FilaVueltaListada(const InformeCarrera::VueltaListada& v) {
    return "{\"lap\": " + std::to_string(v.lap) + ", \"time\": " + Decimal(v.time, 3) + ", \"tyres\": " +
           Cadena(v.tyres) + ", \"setup\": {\"engine\": " + std::to_string(v.engine) +
           ", \"transmission\": " + std::to_string(v.transmission) + ", \"suspension\": " +
           std::to_string(v.suspension) + ", \"aerodynamics\": " + std::to_string(v.aerodynamics) + "}}";
}

// "83.456" seconds as "1:23.456".
std::string Vuelta(float t) {
    int minutos = static_cast<int>(t) / 60;
    return std::to_string(minutos) + ":" + (t - 60.0f * minutos < 10.0f ? "0" : "") + Decimal(t - 60.0f * minutos, 3);
}

std::string Relleno(std::string s, std::size_t ancho) {
    // Pads by displayed characters, so accented names keep the columns straight.
    std::size_t visibles = 0;
    for (unsigned char c : s) visibles += (c & 0xC0) != 0x80;
    if (visibles < ancho) s.append(ancho - visibles, ' ');
    return s;
}
}  // namespace

std::string InformeCarrera::AJson() const {
    std::string j = "{\n";
    j += "  \"seed\": " + std::to_string(seed) + ",\n";
    j += "  \"mode\": " + Cadena(mode) + ",\n";
    j += "  \"scene\": " + Cadena(scene) + ",\n";
    j += "  \"circuit\": " + Cadena(circuit) + ",\n";
    j += "  \"car\": " + std::to_string(car) + ",\n";
    j += "  \"laps\": " + std::to_string(laps) + ",\n";
    j += "  \"nodes_per_lap\": " + std::to_string(nodes_per_lap) + ",\n";
    j += "  \"weather\": {\"clima\": " + std::to_string(clima) + ", \"lloviendo\": " + Booleano(lloviendo) +
         ", \"tiempo_inicio_lluvia\": " + Decimal(tiempo_inicio_lluvia, 3) +
         ", \"duracion_lluvia\": " + Decimal(duracion_lluvia, 3) + "},\n";
    j += "  \"cars\": [";
    for (std::size_t i = 0; i < cars.size(); ++i) j += (i ? ",\n    " : "\n    ") + FilaCoche(cars[i]);
    j += cars.empty() ? "],\n" : "\n  ],\n";
    j += "  \"player\": {\"position\": " + std::to_string(player_position) +
         ", \"retired\": " + Booleano(player_retired) + ", \"best_lap\": " + Decimal(best_lap, 3) + ", \"lap_times\": [";
    for (std::size_t i = 0; i < lap_times.size(); ++i) j += (i ? ", " : "") + Decimal(lap_times[i], 3);
    j += "]},\n";
    if (mode == "training") {
        j += "  \"lap_list\": [";
        for (std::size_t i = 0; i < lap_list.size(); ++i) j += (i ? ",\n    " : "\n    ") + FilaVueltaListada(lap_list[i]);
        j += lap_list.empty() ? "],\n" : "\n  ],\n";
    }
    j += "  \"events\": [";
    for (std::size_t i = 0; i < events.size(); ++i) j += (i ? ",\n    " : "\n    ") + FilaEvento(events[i]);
    j += events.empty() ? "],\n" : "\n  ],\n";
    j += "  \"game_seconds\": " + Decimal(game_seconds, 3) + ",\n";
    j += "  \"frames\": " + std::to_string(frames) + "\n}\n";
    return j;
}

std::string InformeCarrera::ATabla() const {
    std::string t = circuit + " (" + scene + "), car " + std::to_string(car) + ", " + std::to_string(laps) +
                    " laps of " + std::to_string(nodes_per_lap) + " nodes, seed " + std::to_string(seed) + "\n";
    t += std::string("weather: ") + (clima == 1 ? "rain" : "dry");
    if (clima == 1)
        t += lloviendo ? " from the start for " + Decimal(duracion_lluvia, 0) + " s"
                       : " in " + Decimal(tiempo_inicio_lluvia, 0) + " s for " + Decimal(duracion_lluvia, 0) + " s";
    t += "\n\n";
    std::vector<const Coche*> orden;
    for (const Coche& c : cars) orden.push_back(&c);
    std::stable_sort(orden.begin(), orden.end(), [](const Coche* a, const Coche* b) { return a->position < b->position; });
    t += "Pos  Car          Driver            Nodes  Pits  Tyres               Wear  Engine  Pts\n";
    for (const Coche* c : orden) {
        t += Relleno(std::to_string(c->position), 5) + Relleno(c->name, 13) + Relleno(c->driver, 18) +
             Relleno(std::to_string(c->distance), 7) + Relleno(std::to_string(c->pit_stops), 6) +
             Relleno(c->tyres, 20) + Relleno(Decimal(c->tyre_state, 0) + "%", 6) +
             Relleno(c->engine_failed ? "failed" : "ok", 8) + std::to_string(c->points) + "\n";
    }
    t += "\nplayer: " + (player_retired ? std::string("retired") : "finished " + std::to_string(player_position)) +
         ", best lap " + (best_lap >= 300.0f ? std::string("--") : Vuelta(best_lap)) + "\nlaps:";
    for (float v : lap_times) t += " " + Vuelta(v);
    t += "\n" + std::to_string(events.size()) + " events, " + Decimal(game_seconds, 1) + " s of race in " +
         std::to_string(frames) + " frames\n";
    return t;
}
