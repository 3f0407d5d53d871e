#include "sim/InformeCarrera.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace {
std::string Decimal(float v, int cifras) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.*f", cifras, static_cast<double>(v));
    return texto;
}

// "83.456" seconds as "1:23.456".
std::string Vuelta(float t) {
    int minutos = static_cast<int>(t) / 60;
    return std::to_string(minutos) + ":" + (t - 60.0f * minutos < 10.0f ? "0" : "") +
           Decimal(t - 60.0f * minutos, 3);
}

std::string Relleno(std::string s, std::size_t ancho) {
    // Pads by displayed characters, so accented names keep the columns straight.
    std::size_t visibles = 0;
    for (unsigned char c : s) visibles += (c & 0xC0) != 0x80;
    if (visibles < ancho) s.append(ancho - visibles, ' ');
    return s;
}

// A listed lap: its time, tyres and the setup it was run with.
nlohmann::ordered_json VueltaJson(const InformeCarrera::VueltaListada& v) {
    return {{"lap", v.lap},
            {"time", v.time},
            {"tyres", v.tyres},
            {"setup",
             {{"engine", v.engine},
              {"transmission", v.transmission},
              {"suspension", v.suspension},
              {"aerodynamics", v.aerodynamics}}}};
}
}  // namespace

std::string InformeCarrera::AJson() const {
    using Json = nlohmann::ordered_json;
    Json j;
    j["seed"] = seed;
    j["mode"] = mode;
    j["scene"] = scene;
    j["circuit"] = circuit;
    j["car"] = car;
    j["laps"] = laps;
    j["nodes_per_lap"] = nodes_per_lap;
    j["weather"] = {{"clima", clima},
                    {"lloviendo", lloviendo},
                    {"tiempo_inicio_lluvia", tiempo_inicio_lluvia},
                    {"duracion_lluvia", duracion_lluvia}};
    j["cars"] = Json::array();
    for (const Coche& c : cars)
        j["cars"].push_back({{"index", c.index},
                             {"name", c.name},
                             {"driver", c.driver},
                             {"position", c.position},
                             {"distance", c.distance},
                             {"pit_stops", c.pit_stops},
                             {"tyres", c.tyres},
                             {"tyre_state", c.tyre_state},
                             {"engine_failed", c.engine_failed},
                             {"points", c.points},
                             {"laps", history.VueltasJson(c.index)}});
    j["rain_laps"] = history.rain_laps;
    j["player"] = {{"position", player_position},
                   {"retired", player_retired},
                   {"best_lap", best_lap},
                   {"lap_times", lap_times}};
    if (mode == "training") {
        j["lap_list"] = Json::array();
        for (const VueltaListada& v : lap_list) j["lap_list"].push_back(VueltaJson(v));
        j["training_laps"] = Json::array();
        for (const VueltaListada& v : training_laps) {
            Json vuelta = VueltaJson(v);
            vuelta["setup_changed"] = v.setup_changed;
            j["training_laps"].push_back(vuelta);
        }
    }
    j["events"] = Json::array();
    for (const Evento& e : events)
        j["events"].push_back({{"time", e.time}, {"type", e.type}, {"text", e.text}});
    j["game_seconds"] = game_seconds;
    j["frames"] = frames;
    // Times to the millisecond, tyre wear to the hundredth.
    engine::JsonText::Style estilo;
    estilo.decimals = 3;
    estilo.decimals_of = {{"tyre_state", 2}};
    return engine::JsonText::Write(j, estilo);
}

std::string InformeCarrera::ATabla() const {
    std::string t = circuit + " (" + scene + "), car " + std::to_string(car) + ", " + std::to_string(laps) +
                    " laps of " + std::to_string(nodes_per_lap) + " nodes, seed " + std::to_string(seed) +
                    "\n";
    t += std::string("weather: ") + (clima == 1 ? "rain" : "dry");
    if (clima == 1)
        t += lloviendo
                 ? " from the start for " + Decimal(duracion_lluvia, 0) + " s"
                 : " in " + Decimal(tiempo_inicio_lluvia, 0) + " s for " + Decimal(duracion_lluvia, 0) + " s";
    t += "\n\n";
    std::vector<const Coche*> orden;
    for (const Coche& c : cars) orden.push_back(&c);
    std::stable_sort(orden.begin(), orden.end(),
                     [](const Coche* a, const Coche* b) { return a->position < b->position; });
    t += "Pos  Car          Driver            Nodes  Pits  Tyres               Wear  Engine  Pts\n";
    for (const Coche* c : orden) {
        t += Relleno(std::to_string(c->position), 5) + Relleno(c->name, 13) + Relleno(c->driver, 18) +
             Relleno(std::to_string(c->distance), 7) + Relleno(std::to_string(c->pit_stops), 6) +
             Relleno(c->tyres, 20) + Relleno(Decimal(c->tyre_state, 0) + "%", 6) +
             Relleno(c->engine_failed ? "failed" : "ok", 8) + std::to_string(c->points) + "\n";
    }
    t += "\nplayer: " +
         (player_retired ? std::string("retired") : "finished " + std::to_string(player_position)) +
         ", best lap " + (best_lap >= 300.0f ? std::string("--") : Vuelta(best_lap)) + "\nlaps:";
    for (float v : lap_times) t += " " + Vuelta(v);
    t += "\n" + std::to_string(events.size()) + " events, " + Decimal(game_seconds, 1) + " s of race in " +
         std::to_string(frames) + " frames\n";
    return t;
}
