#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/Quaternion.h"

#include "CircuitosDePrueba.h"
#include "track/ReglasCircuito.h"
#include "track/ValidadorCircuito.h"

namespace {

NodoCircuito& Nodo(CircuitoArchivo& c, const std::string& nombre) {
    if (int i = c.IndiceVuelta(nombre); i >= 0) return c.vuelta[static_cast<std::size_t>(i)];
    int i = c.IndicePitlane(nombre);
    EXPECT_GE(i, 0) << nombre;
    return c.pitlane[static_cast<std::size_t>(i)];
}

NodoCircuito& Parada(CircuitoArchivo& c, const std::string& coche) {
    for (NodoCircuito& n : c.pitlane)
        if (n.nombre_player_parada == coche) return n;
    ADD_FAILURE() << "no stop node for " << coche;
    return c.pitlane.front();
}

// Pulls one back-straight node across the main straight, so the lap crosses itself at Waypoint_10.
void CruzarRectaPrincipal(CircuitoArchivo& c) {
    engine::Vec3 medio = (c.vuelta[10].posicion + c.vuelta[11].posicion) * 0.5f;
    engine::Vec3 desde = c.vuelta[99].posicion;
    c.vuelta[100].posicion = medio + (medio - desde).Normalized() * 15.0f;
}

struct Rotura {
    const char* nombre;
    std::function<void(CircuitoArchivo&)> romper;
    const char* regla;
    const char* nodo;  // the node the message must name ("" when the rule is about the whole file)
};

// ctest lists the cases by their names; without this gtest prints the bytes of the case, pointers
// included, which differ on every build.
void PrintTo(const Rotura& r, std::ostream* os) {
    *os << r.nombre;
}

class CircuitoRoto : public testing::TestWithParam<Rotura> {};

}  // namespace

TEST(ValidadorCircuito, GeneratedCircuitIsSound) {
    CircuitoArchivo c = CircuitoOvalo();
    auto problemas = ValidadorCircuito::Validar(c);
    for (const auto& p : problemas) ADD_FAILURE() << p.Mensaje();
}

TEST_P(CircuitoRoto, IsRejectedNamingFileNodeAndRule) {
    CircuitoArchivo c = CircuitoOvalo();
    GetParam().romper(c);
    auto problemas = ValidadorCircuito::Validar(c);
    bool encontrado = false;
    std::string todos;
    for (const auto& p : problemas) {
        todos += p.Mensaje() + "\n";
        if (p.regla == GetParam().regla && p.nodo == GetParam().nodo) {
            encontrado = true;
            EXPECT_EQ(p.Mensaje().rfind("ovalo.txt: ", 0), 0u) << p.Mensaje();
            EXPECT_NE(p.Mensaje().find(GetParam().regla), std::string::npos);
        }
    }
    EXPECT_TRUE(encontrado) << "expected rule " << GetParam().regla << " at '" << GetParam().nodo
                            << "', got:\n"
                            << todos;
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, CircuitoRoto,
    testing::Values(
        Rotura{"LapStopsShort", [](auto& c) { Nodo(c, "Waypoint_100").siguiente.clear(); }, "successor",
               "Waypoint_100"},
        Rotura{"LapLeavesItsOrder", [](auto& c) { Nodo(c, "Waypoint_100").siguiente = "Waypoint_150"; },
               "closed-lap", "Waypoint_100"},
        Rotura{"LapLastNodeDoesNotClose", [](auto& c) { c.vuelta.back().siguiente = "Waypoint_5"; },
               "closed-lap", "Waypoint_219"},
        Rotura{"SuccessorUnknown",
               [](auto& c) { Nodo(c, "Waypoint_Pitlane_3").siguiente = "Waypoint_Pitlane_99"; }, "successor",
               "Waypoint_Pitlane_3"},
        Rotura{"PitExitLeadsElsewhere", [](auto& c) { c.pitlane.back().siguiente = "Waypoint_40"; },
               "pit-exit", "Waypoint_Pitlane_38"},
        Rotura{"PitLaneHasNoExit",
               [](auto& c) {
                   c.pitlane.back().es_punto_salida_pitlane = false;
                   c.pitlane.back().estamos_pitlane = true;
               },
               "pit-exit", "Waypoint_Pitlane_38"},
        Rotura{"PitExitFlaggedInsideThePitLane", [](auto& c) { c.pitlane.back().estamos_pitlane = true; },
               "pit-flags", "Waypoint_Pitlane_38"},
        Rotura{"PitNodeNotFlagged", [](auto& c) { Nodo(c, "Waypoint_Pitlane_2").estamos_pitlane = false; },
               "pit-flags", "Waypoint_Pitlane_2"},
        Rotura{"CarWithoutStopNode", [](auto& c) { Parada(c, "PlayerIA_7").es_punto_parada_pitlane = false; },
               "pit-stops", "Waypoint_Pitlane_38"},
        Rotura{"TwoStopNodesForOneCar",
               [](auto& c) { Parada(c, "PlayerIA_8").nombre_player_parada = "PlayerIA_7"; }, "pit-stops",
               "Waypoint_Pitlane_18"},
        Rotura{"PitLaneOneNodeShort",
               [](auto& c) {
                   c.pitlane.erase(c.pitlane.begin() + 30);
                   for (std::size_t i = 0; i < c.pitlane.size(); ++i)
                       c.pitlane[i].nombre = ReglasCircuito::NombreNodoPitlane(static_cast<int>(i));
                   for (std::size_t i = 0; i + 1 < c.pitlane.size(); ++i)
                       c.pitlane[i].siguiente = c.pitlane[i + 1].nombre;
               },
               "pit-length", "Waypoint_211"},
        Rotura{"PitLaneOnTheOtherSide", [](auto& c) { c.lado_pitlane = LadoPitlane::izquierda; }, "pit-side",
               "Waypoint_Pitlane_9"},
        Rotura{"StopNodeOnTheLapLine", [](auto& c) { Parada(c, "PlayerIA_4").posicion.x = 0.5f; }, "pit-side",
               "Waypoint_Pitlane_14"},
        Rotura{"NoPitEntry", [](auto& c) { Nodo(c, "Waypoint_211").es_punto_entrada_pitlane = false; },
               "pit-entry", ""},
        Rotura{"NoFirstPitNode", [](auto& c) { c.pitlane.front().nombre = "Boxes"; }, "pit-chain", ""},
        Rotura{"NameUsedTwice", [](auto& c) { c.parrilla[4].nombre = "Waypoint_7"; }, "unique-names",
               "Waypoint_7"},
        Rotura{"LapNodeMisnamed", [](auto& c) { Nodo(c, "Waypoint_50").nombre = "Nodo_50"; }, "lap-names",
               "Nodo_50"},
        Rotura{"NodeTooFarFromTheNext", [](auto& c) { Nodo(c, "Waypoint_60").posicion.x += 6; }, "spacing",
               "Waypoint_59"},
        Rotura{"GridSlotAfterWaypoint19",
               [](auto& c) { c.parrilla[0].posicion = Nodo(c, "Waypoint_22").posicion; }, "grid",
               "PuntoInicioPlayers_0"},
        Rotura{"GridSlotInTheWrongColumn", [](auto& c) { c.parrilla[3].posicion.x -= 8; }, "grid",
               "PuntoInicioPlayers_3"},
        Rotura{"GridMissingASlot", [](auto& c) { c.parrilla.pop_back(); }, "grid", ""},
        Rotura{"NoDrsZone",
               [](auto& c) {
                   for (auto& n : c.vuelta) n.waypoint_zona_DRS = false;
               },
               "drs", ""},
        Rotura{"FourDrsZones",
               [](auto& c) {
                   for (int i : {2, 70, 120, 170})
                       c.vuelta[static_cast<std::size_t>(i)].waypoint_zona_DRS = true;
               },
               "drs", ""},
        Rotura{"LapCrossesItself", [](auto& c) { CruzarRectaPrincipal(c); }, "crossing", "Waypoint_10"},
        Rotura{"LapTooShort",
               [](auto& c) {
                   c.vuelta.resize(150);
                   c.vuelta.back().siguiente = "Waypoint_0";
               },
               "lap-size", ""},
        Rotura{"HairpinTooTight",
               [](auto& c) {
                   engine::Vec3 d = c.vuelta[89].posicion - c.vuelta[88].posicion;
                   c.vuelta[90].posicion = c.vuelta[89].posicion + engine::Quaternion::Euler(0, 70, 0) * d;
               },
               "sharp-turn", "Waypoint_89"},
        // The race never reaches a node far above the road, though seen from above it is in place.
        Rotura{"NodeHighAboveTheRoad", [](auto& c) { Nodo(c, "Waypoint_70").posicion.y = 1e38f; },
               "coordinates", "Waypoint_70"},
        Rotura{"NodeBeyondTheIntRange",
               [](auto& c) { Nodo(c, "Waypoint_Pitlane_5").posicion.z = -2147483648.0f; }, "coordinates",
               "Waypoint_Pitlane_5"},
        Rotura{"GridSlotFarAway", [](auto& c) { c.parrilla[2].posicion.x = 2147483648.0f; }, "coordinates",
               "PuntoInicioPlayers_2"},
        Rotura{"NodeASmallStepUp", [](auto& c) { Nodo(c, "Waypoint_60").posicion.y = 12; }, "spacing",
               "Waypoint_59"},
        Rotura{"KerbBeforeTheFirstNode",
               [](auto& c) {
                   c.superficie.pianos.push_back({-5, 10, true});
               },
               "kerbs", ""},
        Rotura{"KerbPastTheLastNode",
               [](auto& c) {
                   c.superficie.pianos.push_back({100, 2000000000, false});
               },
               "kerbs", ""},
        Rotura{"SceneThatDoesNotExist", [](auto& c) { c.escena = 48; }, "scene", ""}),
    [](const testing::TestParamInfo<Rotura>& i) { return std::string(i.param.nombre); });

TEST(ValidadorCircuito, AnIntendedCrossingIsAllowedByTheFile) {
    CircuitoArchivo c = CircuitoOvalo();
    CruzarRectaPrincipal(c);
    auto cruces = [&] {
        int n = 0;
        for (const auto& p : ValidadorCircuito::Validar(c))
            n += p.regla == "crossing" && p.detalle.find("crosses itself") != std::string::npos;
        return n;
    };
    EXPECT_GT(cruces(), 0);
    c.cruces_permitidos = 3;
    EXPECT_EQ(cruces(), 0);
}

TEST(ValidadorCircuito, ManyFaultsOfOneRuleAreSummed) {
    CircuitoArchivo c = CircuitoOvalo();
    for (auto& n : c.vuelta) n.posicion = n.posicion * 1.2f;  // every segment too long now
    int lineas = 0;
    bool resumen = false;
    for (const auto& p : ValidadorCircuito::Validar(c))
        if (p.regla == "spacing") {
            ++lineas;
            resumen |= p.detalle.find("more like these") != std::string::npos;
        }
    EXPECT_TRUE(resumen);
    EXPECT_LE(lineas, 9);
}
