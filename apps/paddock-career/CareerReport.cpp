#include "CareerReport.h"

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/PreferenceStore.h"

namespace {
const char* const kCategorias[DatosCoches::numero_categorias_mejora] = {
    "aerodynamics", "engine", "tyres", "suspension", "transmission", "brakes", "fuel", "exhaust"};
const char* const kMantenimiento[DatosCoches::numero_elementos_mantenimiento] = {
    "engine", "transmission", "suspension", "brakes", "aerodynamics", "electrics"};
const char* const kHabilidades[DatosPilotos::numero_habilidades] = {"engine_performance", "cornering",
                                                                    "tyre_wear", "vehicle_integrity"};
const char* const kEstadosSlot[3] = {"empty", "offers", "contract"};

JsonValue EstadoSlot(int estado) {
    if (estado >= 0 && estado < 3) return JsonValue::String(kEstadosSlot[estado]);
    return JsonValue::Int(estado);
}
}  // namespace

JsonValue CareerReport::Build() {
    JsonValue r = JsonValue::Object();
    r.Add("file", JsonValue::String(engine::PreferenceStore::Current().file().string()));
    r.Add("money", JsonValue::Int(DatosGenerales::GetDinero()));
    r.Add("selected_car", JsonValue::Int(DatosCoches::GetCocheSeleccionado()));
    JsonValue& owned = r.Add("owned_cars", JsonValue::Array());
    for (int c = 0; c < DatosCoches::numero_coches; ++c)
        if (DatosCoches::GetCocheComprado(c)) owned.Push(JsonValue::Int(c));
    r.Add("difficulty", JsonValue::Int(DatosGenerales::GetDificultad()));
    r.Add("language",
          JsonValue::String(DatosGenerales::GetIdiomaSeleccionadoGuardado() == 1 ? "English" : "Spanish"));
    r.Add("team_level", JsonValue::Int(DatosGenerales::GetNivelDesarrolloEquipo()));
    r.Add("pit_stop_time", JsonValue::Float(DatosGenerales::GetTiempoParadaBoxes()));
    r.Add("headquarters", Headquarters());
    JsonValue& cars = r.Add("cars", JsonValue::Array());
    for (int c = 0; c < DatosCoches::numero_coches; ++c) cars.Push(Car(c));
    r.Add("driver", Driver());
    r.Add("sponsors", Sponsors());
    return r;
}

JsonValue CareerReport::Headquarters() {
    JsonValue h = JsonValue::Object();
    bool (*lines[4])(int) = {DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas,
                             DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas,
                             DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas,
                             DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas};
    const char* names[4] = {"engineering", "aerodynamics", "engineer_training", "mechanic_training"};
    for (int l = 0; l < 4; ++l) {
        int bought = 0;
        for (int k = 0; k < 16; ++k) bought += lines[l](k) ? 1 : 0;
        h.Add(names[l], JsonValue::Int(bought));
    }
    return h;
}

JsonValue CareerReport::Car(int c) {
    JsonValue car = JsonValue::Object();
    car.Add("car", JsonValue::Int(c));
    int carrera = DatosGenerales::GetCarreraActual(c);
    car.Add("race_counter", JsonValue::Int(carrera));
    if (carrera >= 0 && carrera < DatosGenerales::numero_circuitos) {
        car.Add("next_circuit", JsonValue::String(DatosGenerales::NombreCircuito(c, carrera)));
        car.Add("next_scene", JsonValue::String(DatosGenerales::EscenaCarrera(c, carrera)));
        car.Add("laps", JsonValue::Int(DatosGenerales::VueltasCircuito(c, carrera)));
    } else {
        car.Add("next_circuit", JsonValue());  // championship over: the next visit restarts it
    }
    JsonValue& upgrades = car.Add("upgrades", JsonValue::Object());
    for (int m = 0; m < DatosCoches::numero_categorias_mejora; ++m) {
        JsonValue u = JsonValue::Object();
        u.Add("level", JsonValue::Int(DatosCoches::GetNivelMejoraCoche(c, m)));
        u.Add("unlocked", JsonValue::Int(DatosCoches::GetMejorasDesbloqueadas(c, m)));
        upgrades.Add(kCategorias[m], std::move(u));
    }
    car.Add("unlocked_total", JsonValue::Int(DatosCoches::CalcularMejorasTotalesDesbloqueadas(c)));
    JsonValue& setups = car.Add("setups", JsonValue::Object());
    setups.Add("engine", JsonValue::Int(DatosCoches::GetAjustesMotorGuardado(c)));
    setups.Add("transmission", JsonValue::Int(DatosCoches::GetAjustesTransmisionGuardado(c)));
    setups.Add("suspension", JsonValue::Int(DatosCoches::GetAjustesSuspensionGuardado(c)));
    setups.Add("aerodynamics", JsonValue::Int(DatosCoches::GetAjustesAerodinamicaGuardado(c)));
    JsonValue& maintenance = car.Add("maintenance", JsonValue::Object());
    for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i)
        maintenance.Add(kMantenimiento[i], JsonValue::Int(DatosCoches::GetEstadoMantenimiento(i, c)));
    car.Add("repair_cost", JsonValue::Int(DatosCoches::GetCosteReparacionCoche(c)));
    car.Add("livery", JsonValue::Int(DatosCoches::GetTexturaCarroceriaSeleccionado(c)));
    JsonValue& stats = car.Add("statistics", JsonValue::Object());
    stats.Add("championships_won", JsonValue::Int(DatosEstadisticos::GetCampeonatosGanados(c)));
    stats.Add("races_won", JsonValue::Int(DatosEstadisticos::GetCarrerasGanadasTotales(c)));
    stats.Add("races_won_this_championship",
              JsonValue::Int(DatosEstadisticos::GetCarrerasGanadasCampeonato(c)));
    stats.Add("races_completed", JsonValue::Int(DatosEstadisticos::GetCarrerasTotalesJuego(c)));
    stats.Add("miles", JsonValue::Float(DatosEstadisticos::GetMillasRealizadas(c)));
    stats.Add("speed_reached", JsonValue::Int(DatosEstadisticos::GetVelocidadMaximaconseguida(c)));
    JsonValue& achievements = car.Add("achievements", JsonValue::Array());
    for (int a = 0; a < DatosEstadisticos::numero_logros; ++a)
        if (DatosEstadisticos::GetLogrosDesbloqueados(a, c)) achievements.Push(JsonValue::Int(a));
    return car;
}

JsonValue CareerReport::Driver() {
    int p = DatosPilotos::GetPilotoContratado();
    JsonValue d = JsonValue::Object();
    d.Add("hired", JsonValue::Int(p));
    d.Add("name", JsonValue::String(DatosPilotos::GetNombrePilotoPlayer()));
    JsonValue& skills = d.Add("skills", JsonValue::Object());
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h)
        skills.Add(kHabilidades[h], JsonValue::Int(DatosPilotos::GetValorHabilidadPilotos(h, p)));
    d.Add("experience", JsonValue::Int(DatosPilotos::GetExperienciaDisponiblePiloto(p)));
    d.Add("salary", JsonValue::Int(DatosPilotos::GetSueldoPiloto(p)));
    return d;
}

JsonValue CareerReport::Sponsors() {
    JsonValue s = JsonValue::Object();
    s.Add("cycle", JsonValue::Int(DatosPatrocinadores::GetReseteoCicloPatrocinadores()));
    s.Add("offers_available", JsonValue::Int(DatosPatrocinadores::ComprobarOfertasDisponibles()));
    JsonValue& slots = s.Add("slots", JsonValue::Array());
    for (int i = 0; i < DatosPatrocinadores::numero_slots; ++i) {
        JsonValue slot = JsonValue::Object();
        slot.Add("slot", JsonValue::Int(i));
        slot.Add("state", EstadoSlot(DatosPatrocinadores::GetEstadoSlot(i)));
        slot.Add("sponsor", JsonValue::Int(DatosPatrocinadores::GetPatrocinadorActualSlot(i)));
        slot.Add("races_left", JsonValue::Int(DatosPatrocinadores::GetExpiracionContratoSlot(i)));
        slot.Add("offer_counter", JsonValue::Int(DatosPatrocinadores::GetContadorAparicionOfertasSlot(i)));
        slots.Push(std::move(slot));
    }
    return s;
}

std::string CareerReport::Text(const JsonValue& report) {
    std::string out;
    TextTo(out, report, 0);
    return out;
}

void CareerReport::TextTo(std::string& out, const JsonValue& value, int depth) {
    std::string indent(2 * depth, ' ');
    auto scalar = [](const JsonValue& v) {
        if (v.is(JsonValue::Type::Null)) return std::string("-");
        if (v.is(JsonValue::Type::Bool)) return std::string(v.boolean() ? "yes" : "no");
        return v.text();
    };
    for (const auto& [name, v] : value.members()) {
        if (v.is(JsonValue::Type::Object)) {
            out += indent + name + ":\n";
            TextTo(out, v, depth + 1);
        } else if (v.is(JsonValue::Type::Array) && !v.items().empty() &&
                   v.items()[0].is(JsonValue::Type::Object)) {
            out += indent + name + ":\n";
            for (const auto& item : v.items()) {
                out += indent + "  -\n";
                TextTo(out, item, depth + 2);
            }
        } else if (v.is(JsonValue::Type::Array)) {
            std::string list;
            for (const auto& item : v.items()) list += (list.empty() ? "" : ", ") + scalar(item);
            out += indent + name + ": " + (list.empty() ? "none" : list) + "\n";
        } else {
            out += indent + name + ": " + scalar(v) + "\n";
        }
    }
}
