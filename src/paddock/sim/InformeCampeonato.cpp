#include "sim/InformeCampeonato.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Three decimals, so the report does not carry a float's binary tail.
double Redondeo(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

Json CompraJson(const InformeCampeonato::Compra& c) {
    return {{"scene", c.scene},
            {"item", c.item},
            {"level_after", c.level_after},
            {"price", c.price},
            {"money_after", c.money_after}};
}

Json TablaJson(const std::vector<InformeCampeonato::Fila>& filas) {
    Json t = Json::array();
    for (const InformeCampeonato::Fila& f : filas)
        t.push_back({{"slot", f.slot}, {"driver", f.driver}, {"points", f.points}});
    return t;
}

// 1-based place of the player (slot 0) in a table, 0 when absent.
int PuestoJugador(const std::vector<InformeCampeonato::Fila>& filas) {
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (filas[i].slot == 0) return static_cast<int>(i) + 1;
    return 0;
}

Json CarreraJson(const InformeCampeonato::Carrera& c, bool con_compras) {
    Json j;
    j["index"] = c.index;
    j["scene"] = c.scene;
    j["circuit"] = c.circuit;
    j["laps"] = c.laps;
    j["position"] = c.position;
    j["retired"] = c.retired;
    j["points"] = c.points;
    j["best_lap"] = Redondeo(c.best_lap);
    j["money_before"] = c.money_before;
    j["money_after"] = c.money_after;
    j["sponsor_stage"] = c.sponsor_stage;
    j["sponsor_objective"] = c.sponsor_objective;
    j["position_money"] = c.position_money;
    j["team_expenses"] = c.team_expenses;
    j["driver_salary"] = c.driver_salary;
    j["championship_prizes"] = c.championship_prizes;
    j["experience"] = c.experience;
    j["wear"] = c.wear;
    j["counter_after"] = c.counter_after;
    j["scenes"] = c.scenes;
    j["history"] = c.history.AJson();
    if (con_compras) {
        j["purchases"] = Json::array();
        for (const InformeCampeonato::Compra& k : c.purchases) j["purchases"].push_back(CompraJson(k));
    }
    return j;
}

std::string Relleno(std::string s, std::size_t ancho) {
    std::size_t visibles = 0;
    for (unsigned char ch : s) visibles += (ch & 0xC0) != 0x80;
    if (visibles < ancho) s.append(ancho - visibles, ' ');
    return s;
}

std::string Vuelta(float t) {
    if (t >= 300.0f) return "--";
    int minutos = static_cast<int>(t) / 60;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%d:%06.3f", minutos,
                  static_cast<double>(t - 60.0f * static_cast<float>(minutos)));
    return texto;
}
}  // namespace

std::map<std::string, int> InformeCampeonato::Gastado(int primera, int numero) const {
    std::map<std::string, int> gastado;
    for (int i = primera; i < primera + numero && i < static_cast<int>(races.size()); ++i)
        for (const Compra& k : races[static_cast<std::size_t>(i)].purchases) gastado[k.scene] += k.price;
    return gastado;
}

std::string InformeCampeonato::AJson() const {
    const bool con_gerente = manager != "none";
    Json j;
    j["seed"] = seed;
    j["car"] = car;
    j["difficulty"] = difficulty;
    j["races"] = Json::array();
    for (const Carrera& c : races) j["races"].push_back(CarreraJson(c, con_gerente));
    j["standings"] = TablaJson(standings);
    j["champion"] = champion ? Json(*champion) : Json(nullptr);
    j["achievements"] = achievements;
    if (con_gerente) {
        j["manager"] = manager;
        j["spent"] = Gastado(0, static_cast<int>(races.size()));
    }
    if (con_gerente || varias_temporadas) {
        j["seasons"] = Json::array();
        for (const Temporada& t : seasons)
            j["seasons"].push_back({{"first_race", t.primera_carrera},
                                    {"races", t.numero_carreras},
                                    {"player_position", PuestoJugador(t.standings)},
                                    {"champion", t.champion ? Json(*t.champion) : Json(nullptr)},
                                    {"money_end", t.money_end},
                                    {"spent", Gastado(t.primera_carrera, t.numero_carreras)},
                                    {"standings", TablaJson(t.standings)}});
    }
    j["game_seconds"] = Redondeo(game_seconds);
    j["wall_seconds"] = Redondeo(wall_seconds);
    return j.dump(2) + "\n";
}

std::string InformeCampeonato::ATabla() const {
    std::string t = "championship of car " + std::to_string(car) + ", difficulty " +
                    std::to_string(difficulty) + ", seed " + std::to_string(seed) + "\n\n";
    t += "Race  Circuit          Laps  Pos  Pts  Best lap   Net money  Money after  Exp  Wear\n";
    for (const Carrera& c : races) {
        std::string desgaste;
        for (int w : c.wear) desgaste += (desgaste.empty() ? "" : ",") + std::to_string(w);
        t += Relleno(std::to_string(std::int64_t{c.index} + 1), 6) + Relleno(c.circuit, 17) +
             Relleno(std::to_string(c.laps), 6) + Relleno(c.retired ? "ret" : std::to_string(c.position), 5) +
             Relleno(std::to_string(c.points), 5) + Relleno(Vuelta(c.best_lap), 11) +
             Relleno(std::to_string(c.money_after - c.money_before), 11) +
             Relleno(std::to_string(c.money_after), 13) + Relleno(std::to_string(c.experience), 5) +
             desgaste + "\n";
    }
    t += "\nStandings\n";
    for (std::size_t i = 0; i < standings.size(); ++i)
        t += Relleno(std::to_string(i + 1), 4) + Relleno(standings[i].driver, 20) +
             std::to_string(standings[i].points) + (standings[i].slot == 0 ? "  (player)" : "") + "\n";
    t += "\nchampion: " + (champion ? *champion : std::string("-")) + "\n";
    if (manager != "none") {
        t += "manager: " + manager + ", spent:";
        std::map<std::string, int> gastado = Gastado(0, static_cast<int>(races.size()));
        if (gastado.empty()) t += " nothing";
        for (const auto& [escena, dinero] : gastado) t += " " + escena + " " + std::to_string(dinero);
        t += "\n";
    }
    t += "achievements:";
    if (achievements.empty()) t += " none";
    for (int a : achievements) t += " " + std::to_string(a);
    char tiempos[96];
    std::snprintf(tiempos, sizeof tiempos, "\n%.1f s of game time in %.2f s\n", game_seconds, wall_seconds);
    return t + tiempos;
}
