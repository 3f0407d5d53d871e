#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "track/Waypoint.h"

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

namespace {

// Builds nodes inside one template so that they wake together, as a loaded scene does.
struct Escena {
    Engine engine;
    std::vector<std::pair<std::string, Vec3>> nombres;
    std::function<void(std::map<std::string, Waypoint*>&)> preparar;

    std::map<std::string, Waypoint*> Construir() {
        std::map<std::string, Waypoint*> w;
        engine::Template t{"Nodos", [&](GameObject& raiz) {
                               for (auto& [nombre, pos] : nombres) {
                                   GameObject* o = engine.CreateObject(nombre, &raiz);
                                   o->transform().localPosition = pos;
                                   w[nombre] = o->AddComponent<Waypoint>();
                               }
                               if (preparar) preparar(w);
                           }};
        engine.Instantiate(t);
        return w;
    }
};

// Captures standard error while a block runs.
std::string Avisos(const std::function<void()>& f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

int Veces(const std::string& texto, const std::string& que) {
    int n = 0;
    for (std::size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(Waypoint, PitEntryBranchesOnlyForCarsBoundForThePits) {
    Escena e;
    e.nombres = {{"Waypoint_30", {0, 0, 0}},
                 {"Waypoint_31", {0, 0, 17}},
                 {"Waypoint_Pitlane_0", {10, 0, 10}},
                 {"Waypoint_32", {0, 0, 34}}};
    e.preparar = [](auto& w) {
        w["Waypoint_30"]->es_punto_entrada_pitlane = true;
        w["Waypoint_30"]->next = w["Waypoint_31"];
        w["Waypoint_31"]->next = w["Waypoint_32"];
        w["Waypoint_Pitlane_0"]->next = w["Waypoint_32"];
        w["Waypoint_32"]->next = w["Waypoint_30"];
    };
    auto w = e.Construir();
    Waypoint* entrada = w["Waypoint_30"];
    EXPECT_EQ(entrada->waypoint_pitlane, w["Waypoint_Pitlane_0"]) << "resolved by name at creation";
    EXPECT_EQ(entrada->ActivarSiguienteWaypoint(true), w["Waypoint_Pitlane_0"]);
    EXPECT_EQ(entrada->ActivarSiguienteWaypoint(false), w["Waypoint_31"]);
    EXPECT_EQ(w["Waypoint_31"]->ActivarSiguienteWaypoint(true), w["Waypoint_32"])
        << "only the entry branches";
    EXPECT_EQ(w["Waypoint_31"]->ActivarSiguienteWaypoint(false), w["Waypoint_32"]);
}

TEST(Waypoint, PitExitAlwaysLeadsToWaypoint31AndEntryWinsOverExit) {
    Escena e;
    e.nombres = {{"Waypoint_31", {0, 0, 0}},
                 {"Waypoint_5", {0, 0, 50}},
                 {"Salida", {5, 0, -17}},
                 {"Ambas", {-5, 0, -17}},
                 {"Waypoint_Pitlane_0", {9, 0, 9}}};
    e.preparar = [](auto& w) {
        w["Salida"]->es_punto_salida_pitlane = true;
        w["Salida"]->next = w["Waypoint_5"];  // an editor link the exit must ignore
        w["Ambas"]->es_punto_salida_pitlane = true;
        w["Ambas"]->es_punto_entrada_pitlane = true;
        w["Ambas"]->next = w["Waypoint_5"];
        w["Waypoint_31"]->next = w["Waypoint_5"];
        w["Waypoint_5"]->next = w["Waypoint_31"];
        w["Waypoint_Pitlane_0"]->next = w["Waypoint_5"];
    };
    auto w = e.Construir();
    EXPECT_EQ(w["Salida"]->GetNext(), w["Waypoint_31"]);
    EXPECT_EQ(w["Salida"]->ActivarSiguienteWaypoint(true), w["Waypoint_31"]);
    EXPECT_EQ(w["Ambas"]->GetNext(), w["Waypoint_5"])
        << "a node that is both resolves only the pit-lane link";
    EXPECT_EQ(w["Ambas"]->waypoint_pitlane, w["Waypoint_Pitlane_0"]);
}

TEST(Waypoint, NodeWithoutSuccessorWarnsOnceAndKeepsItsOrientation) {
    Escena e;
    e.nombres = {{"Suelto", {0, 0, 0}}, {"A", {0, 0, 0}}, {"B", {10, 0, 0}}};
    e.preparar = [](auto& w) {
        w["Suelto"]->transform().localRotation = engine::Quaternion::Euler(0, 30, 0);
        w["A"]->next = w["B"];
        w["B"]->next = w["A"];
    };
    std::map<std::string, Waypoint*> w;
    std::string avisos = Avisos([&] { w = e.Construir(); });
    EXPECT_EQ(Veces(avisos, Waypoint::kAvisoSinSiguiente), 1) << avisos;
    EXPECT_NEAR(w["Suelto"]->transform().eulerAngles().y, 30, 1e-3);
    // Aligned nodes face their successor, so "forward" runs along the segment that leaves them.
    Vec3 f = w["A"]->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    Vec3 r = w["A"]->transform().right();
    EXPECT_NEAR(r.z, -1, 1e-5) << "right of a node heading +x is -z";
}

TEST(Waypoint, AnEntryWhosePitLaneIsMissingKeepsTheCarOnTheLap) {
    Escena e;
    e.nombres = {{"Waypoint_30", {0, 0, 0}}, {"Waypoint_31", {0, 0, 17}}};
    e.preparar = [](auto& w) {
        w["Waypoint_30"]->es_punto_entrada_pitlane = true;
        w["Waypoint_30"]->next = w["Waypoint_31"];
        w["Waypoint_31"]->next = w["Waypoint_30"];
    };
    auto w = e.Construir();
    EXPECT_EQ(w["Waypoint_30"]->waypoint_pitlane, nullptr);
    EXPECT_EQ(w["Waypoint_30"]->ActivarSiguienteWaypoint(true), w["Waypoint_31"]);
}

TEST(Waypoint, StopNodeMatchesItsOwnCarExactly) {
    Engine engine;
    GameObject* o = engine.CreateObject("Waypoint_Pitlane_7");
    Waypoint* w = nullptr;
    Avisos([&] { w = o->AddComponent<Waypoint>(); });  // wakes at once, before it is linked
    w->next = w;
    w->nombre_player_parada = "PlayerIA_3";
    w->es_punto_parada_pitlane = true;
    EXPECT_TRUE(w->GetEsPuntoParadaPitLane("PlayerIA_3"));
    EXPECT_FALSE(w->GetEsPuntoParadaPitLane("Player"));
    EXPECT_FALSE(w->GetEsPuntoParadaPitLane("playeria_3")) << "case-sensitive";
    w->nombre_player_parada = "Player";
    w->es_punto_parada_pitlane = false;
    EXPECT_FALSE(w->GetEsPuntoParadaPitLane("Player")) << "the name alone does not make a stop node";
}
