/*
 * Builds a JSON tree of the whole career from the static getters of the data classes and renders
 * the same tree as indented text. Build fills the top level and calls Headquarters, Car, Driver
 * and Sponsors for the nested parts. Since ordered_json keeps insertion order, the order of the
 * statements is the order the user sees in both forms. The getters take no store argument, so the
 * store to report on has to be current before Build runs. Text knows no member names and follows
 * only the shape of the tree, so new members show up in it without further work.
 */
#include "CareerReport.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"

using Json = nlohmann::ordered_json;

namespace {
// Indexed by upgrade category, so the order must match the category numbers of DatosCoches. Were
// the count to grow without a new name here, the extra slots would be null pointers and fail when
// used as member names.
const char* const kCategorias[DatosCoches::numero_categorias_mejora] = {
    "aerodynamics", "engine", "tyres", "suspension", "transmission", "brakes", "fuel", "exhaust"};
// Indexed by maintenance item. The order differs from the upgrade names above, so the two lists
// can't share an index.
const char* const kMantenimiento[DatosCoches::numero_elementos_mantenimiento] = {
    "engine", "transmission", "suspension", "brakes", "aerodynamics", "electrics"};
// Indexed by the skill number that Driver passes to GetValorHabilidadPilotos.
const char* const kHabilidades[DatosPilotos::numero_habilidades] = {"engine_performance", "cornering",
                                                                    "tyre_wear", "vehicle_integrity"};
const char* const kEstadosSlot[3] = {"empty", "offers", "contract"};

// A state outside 0 to 2 is shown as its bare number, so an unexpected stored value stays visible
// and never indexes past the names.
Json EstadoSlot(int estado) {
    if (estado >= 0 && estado < 3) return kEstadosSlot[estado];
    return estado;
}
}  // namespace

Json CareerReport::Build(const std::filesystem::path& file) {
    Json r = Json::object();
    r.emplace("file", Json(file.string()));
    r.emplace("money", Json(DatosGenerales::GetDinero()));
    r.emplace("selected_car", Json(DatosCoches::GetCocheSeleccionado()));
    // The reference points into the vector behind ordered_json, and the next member added to `r`
    // may move that vector. The array must be filled before the next emplace; the same holds for
    // `cars` below and for the nested objects in Car.
    Json& owned = r["owned_cars"] = Json::array();
    for (int c = 0; c < DatosCoches::numero_coches; ++c)
        if (DatosCoches::GetCocheComprado(c)) owned.push_back(Json(c));
    r.emplace("difficulty", Json(DatosGenerales::GetDificultad()));
    // Only 1 reads as English; every other stored number is reported as Spanish.
    r.emplace("language", Json(DatosGenerales::GetIdiomaSeleccionadoGuardado() == 1 ? "English" : "Spanish"));
    r.emplace("team_level", Json(DatosGenerales::GetNivelDesarrolloEquipo()));
    r.emplace("pit_stop_time", Json(DatosGenerales::GetTiempoParadaBoxes()));
    r.emplace("headquarters", Headquarters());
    Json& cars = r["cars"] = Json::array();
    // Every car gets an entry, owned or not, so the position in this array equals the car number.
    for (int c = 0; c < DatosCoches::numero_coches; ++c) cars.push_back(Car(c));
    r.emplace("driver", Driver());
    r.emplace("sponsors", Sponsors());
    return r;
}

Json CareerReport::Headquarters() {
    Json h = Json::object();
    // Getters and names are paired by position, so a new line needs an entry in both arrays and a
    // larger loop bound.
    bool (*lines[4])(int) = {DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas,
                             DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas,
                             DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas,
                             DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas};
    const char* names[4] = {"engineering", "aerodynamics", "engineer_training", "mechanic_training"};
    for (int l = 0; l < 4; ++l) {
        int bought = 0;
        // Counts how many of the 16 indices answer true, giving 0 to 16 per line. If only indices
        // 0, 1 and 2 do, the result is 3.
        for (int k = 0; k < 16; ++k) bought += lines[l](k) ? 1 : 0;
        h.emplace(names[l], Json(bought));
    }
    return h;
}

Json CareerReport::Car(int c) {
    Json car = Json::object();
    car.emplace("car", Json(c));
    int carrera = DatosGenerales::GetCarreraActual(c);
    car.emplace("race_counter", Json(carrera));
    // The counter doubles as the index of the next circuit, so it is checked before the circuit
    // getters are called with it. Outside the range "next_circuit" is null and "next_scene" and
    // "laps" are absent, which readers of the JSON have to allow for.
    if (carrera >= 0 && carrera < DatosGenerales::numero_circuitos) {
        car.emplace("next_circuit", Json(DatosGenerales::NombreCircuito(c, carrera)));
        car.emplace("next_scene", Json(DatosGenerales::EscenaCarrera(c, carrera)));
        car.emplace("laps", Json(DatosGenerales::VueltasCircuito(c, carrera)));
    } else {
        car.emplace("next_circuit", nullptr);  // championship over: the next visit restarts it
    }
    Json& upgrades = car["upgrades"] = Json::object();
    for (int m = 0; m < DatosCoches::numero_categorias_mejora; ++m) {
        Json u = Json::object();
        u.emplace("level", Json(DatosCoches::GetNivelMejoraCoche(c, m)));
        u.emplace("unlocked", Json(DatosCoches::GetMejorasDesbloqueadas(c, m)));
        // The finished object is moved in, so `u` must be complete by this point.
        upgrades.emplace(kCategorias[m], std::move(u));
    }
    car.emplace("unlocked_total", Json(DatosCoches::CalcularMejorasTotalesDesbloqueadas(c)));
    Json& setups = car["setups"] = Json::object();
    setups.emplace("engine", Json(DatosCoches::GetAjustesMotorGuardado(c)));
    setups.emplace("transmission", Json(DatosCoches::GetAjustesTransmisionGuardado(c)));
    setups.emplace("suspension", Json(DatosCoches::GetAjustesSuspensionGuardado(c)));
    setups.emplace("aerodynamics", Json(DatosCoches::GetAjustesAerodinamicaGuardado(c)));
    // GetEstadoMantenimiento takes the item first and the car second, the reverse of the upgrade
    // getters above. Both are ints, so the compiler would not notice a swap.
    Json& maintenance = car["maintenance"] = Json::object();
    for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i)
        maintenance.emplace(kMantenimiento[i], Json(DatosCoches::GetEstadoMantenimiento(i, c)));
    car.emplace("repair_cost", Json(DatosCoches::GetCosteReparacionCoche(c)));
    car.emplace("livery", Json(DatosCoches::GetTexturaCarroceriaSeleccionado(c)));
    Json& stats = car["statistics"] = Json::object();
    stats.emplace("championships_won", Json(DatosEstadisticos::GetCampeonatosGanados(c)));
    stats.emplace("races_won", Json(DatosEstadisticos::GetCarrerasGanadasTotales(c)));
    stats.emplace("races_won_this_championship", Json(DatosEstadisticos::GetCarrerasGanadasCampeonato(c)));
    stats.emplace("races_completed", Json(DatosEstadisticos::GetCarrerasTotalesJuego(c)));
    stats.emplace("miles", Json(DatosEstadisticos::GetMillasRealizadas(c)));
    stats.emplace("speed_reached", Json(DatosEstadisticos::GetVelocidadMaximaconseguida(c)));
    // Lists the numbers of the unlocked achievements, not a flag for each, so an empty array means
    // none. The achievement number is the first argument here and the car the second.
    Json& achievements = car["achievements"] = Json::array();
    for (int a = 0; a < DatosEstadisticos::numero_logros; ++a)
        if (DatosEstadisticos::GetLogrosDesbloqueados(a, c)) achievements.push_back(Json(a));
    return car;
}

Json CareerReport::Driver() {
    // Skills, experience and salary are all looked up with this number, so they describe the same
    // hired driver.
    int p = DatosPilotos::GetPilotoContratado();
    Json d = Json::object();
    d.emplace("hired", Json(p));
    d.emplace("name", Json(DatosPilotos::GetNombrePilotoPlayer()));
    Json& skills = d["skills"] = Json::object();
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h)
        skills.emplace(kHabilidades[h], Json(DatosPilotos::GetValorHabilidadPilotos(h, p)));
    d.emplace("experience", Json(DatosPilotos::GetExperienciaDisponiblePiloto(p)));
    d.emplace("salary", Json(DatosPilotos::GetSueldoPiloto(p)));
    return d;
}

Json CareerReport::Sponsors() {
    Json s = Json::object();
    s.emplace("cycle", Json(DatosPatrocinadores::GetReseteoCicloPatrocinadores()));
    s.emplace("offers_available", Json(DatosPatrocinadores::ComprobarOfertasDisponibles()));
    Json& slots = s["slots"] = Json::array();
    for (int i = 0; i < DatosPatrocinadores::numero_slots; ++i) {
        Json slot = Json::object();
        slot.emplace("slot", Json(i));
        // The state goes through EstadoSlot, so this member is a string for known states and a
        // number otherwise.
        slot.emplace("state", EstadoSlot(DatosPatrocinadores::GetEstadoSlot(i)));
        slot.emplace("sponsor", Json(DatosPatrocinadores::GetPatrocinadorActualSlot(i)));
        slot.emplace("races_left", Json(DatosPatrocinadores::GetExpiracionContratoSlot(i)));
        slot.emplace("offer_counter", Json(DatosPatrocinadores::GetContadorAparicionOfertasSlot(i)));
        slots.push_back(std::move(slot));
    }
    return s;
}

// Depth 0 puts the top-level names at the left margin.
std::string CareerReport::Text(const Json& report) {
    std::string out;
    TextTo(out, report, 0);
    return out;
}

// `value` must be an object, since it.key() throws on array iterators. Each depth adds two spaces.
void CareerReport::TextTo(std::string& out, const Json& value, int depth) {
    std::string indent(2 * static_cast<std::size_t>(depth), ' ');
    auto scalar = [](const Json& v) {
        if (v.is_null()) return std::string("-");
        if (v.is_boolean()) return std::string(v.get<bool>() ? "yes" : "no");
        if (v.is_string()) return v.get<std::string>();
        // Numbers as the JSON form prints them (floats exact, infinities named).
        std::string text = engine::JsonText::Write(v);
        // Drops the final character of what Write returns, so this relies on Write ending its
        // output with exactly one extra character; without it a number would lose its last digit.
        text.pop_back();
        // Infinities arrive as quoted strings: "inf" with its quotes has five characters, and the
        // middle three are kept.
        if (text.front() == '"') text = text.substr(1, text.size() - 2);
        return text;
    };
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& name = it.key();
        const Json& v = it.value();
        if (v.is_object()) {
            out += indent + name + ":\n";
            TextTo(out, v, depth + 1);
        } else if (v.is_array() && !v.empty() && v.front().is_object()) {
            out += indent + name + ":\n";
            for (const auto& item : v) {
                out += indent + "  -\n";
                // Depth grows by two because the dash takes a level: under a top-level "cars:" the
                // dash has two spaces before it and the members four.
                TextTo(out, item, depth + 2);
            }
        } else if (v.is_array()) {
            // An empty array also ends up here and prints "none"; owned cars 0 and 2 print as
            // "owned_cars: 0, 2".
            std::string list;
            for (const auto& item : v) list += (list.empty() ? "" : ", ") + scalar(item);
            out += indent + name + ": " + (list.empty() ? "none" : list) + "\n";
        } else {
            out += indent + name + ": " + scalar(v) + "\n";
        }
    }
}
