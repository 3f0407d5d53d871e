/*
 * Checks that a circuit description turns into a scene the race can drive on. Apart from the file
 * test at the end, each test generates the oval of 220 lap nodes in memory, hands it to
 * CargadorCircuito::Construir with a fresh Engine, and then finds the resulting objects by name,
 * tag or ray. Names, successor links and orientation therefore have to agree with the circuit
 * data. The file test changes the folder held by RutasCircuitos, which has to point at the content
 * folder again when it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "CircuitosDePrueba.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "track/CargadorCircuito.h"
#include "track/Circuito.h"
#include "track/EscritorCircuito.h"
#include "track/ReglasCircuito.h"
#include "track/RutasCircuitos.h"
#include "track/Waypoint.h"

using engine::Engine;
using engine::GameObject;

namespace {
// Gives null when no object has that name, so a test that dereferences the result at once relies
// on the node having been built.
Waypoint* Nodo(Engine& e, const std::string& nombre) {
    GameObject* o = e.Find(nombre);
    return o ? o->GetComponent<Waypoint>() : nullptr;
}
}  // namespace

TEST(CargadorCircuito, BuildsTheObjectsTheRaceLooksUp) {
    Engine e;
    CircuitoArchivo c = CircuitoOvalo();
    // Only what Construir prints is captured, so the search below fails if the build itself emits
    // the missing-successor warning.
    testing::internal::CaptureStderr();
    GameObject* raiz = CargadorCircuito::Construir(e, c);
    std::string avisos = testing::internal::GetCapturedStderr();
    EXPECT_EQ(avisos.find(Waypoint::kAvisoSinSiguiente), std::string::npos)
        << "every node of a sound circuit is linked";
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->GetComponent<Circuito>()->archivo.nombre, "Ovalo");
    GameObject* vuelta = e.Find("Waypoints");
    ASSERT_TRUE(vuelta);
    ASSERT_EQ(vuelta->childCount(), 220);
    for (int i = 0; i < 220; ++i) {
        GameObject* n = vuelta->child(i);
        ASSERT_EQ(n->name, "Waypoint_" + std::to_string(i));
        ASSERT_TRUE(n->GetComponent<Waypoint>());
        // The modulo closes the loop: node 219 must lead to (219 + 1) % 220 = 0, back to
        // Waypoint_0.
        EXPECT_EQ(n->GetComponent<Waypoint>()->next->gameObject().name,
                  "Waypoint_" + std::to_string((i + 1) % 220));
    }
    for (const char* nombre : {"Waypoint_19", "Waypoint_31", "Waypoint_Pitlane_0"})
        EXPECT_TRUE(Nodo(e, nombre)) << nombre;
    // The number in the object's name is the index in c.parrilla, so slots built in another order
    // fail the position check.
    for (int j = 0; j < 20; ++j) {
        GameObject* g = e.Find("PuntoInicioPlayers_" + std::to_string(j));
        ASSERT_TRUE(g) << j;
        EXPECT_NEAR(g->transform().position().x, c.parrilla[static_cast<std::size_t>(j)].posicion.x, 1e-3);
        EXPECT_NEAR(g->transform().forward().z, 1, 1e-3) << "grid slots face along the straight";
    }
    auto carretera = e.FindAllWithTag("Carretera");
    EXPECT_GT(carretera.size(), 10u);
    EXPECT_LT(carretera.size(), 260u) << "straight runs share one road piece";
    for (GameObject* pieza : carretera)
        EXPECT_EQ(pieza->GetComponent<engine::Collider>()->shape, engine::Collider::Shape::Box);
}

TEST(CargadorCircuito, ANodeFacesItsSuccessorSoLanesRunAlongTheRoad) {
    Engine e;
    CargadorCircuito::Construir(e, CircuitoOvalo());
    for (const char* nombre : {"Waypoint_5", "Waypoint_60", "Waypoint_Pitlane_10", "Waypoint_Pitlane_38"}) {
        Waypoint* w = Nodo(e, nombre);
        ASSERT_TRUE(w && w->next) << nombre;
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them; a tolerance of 1e-4 lets a node be off by about 0.8 degrees.
        engine::Vec3 hacia = (w->next->transform().position() - w->transform().position()).Normalized();
        EXPECT_NEAR(engine::Vec3::Dot(w->transform().forward(), hacia), 1, 1e-4) << nombre;
    }
}

// Both laps start and end at Waypoint_31 and are measured in advances. For the two counts to match
// at 220, the pit lane needs as many nodes as the stretch of lap it replaces.
TEST(CargadorCircuito, ThePitLaneCostsExactlyWhatTheLapSectionItBypassesCosts) {
    Engine e;
    CircuitoArchivo c = CircuitoOvalo();
    CargadorCircuito::Construir(e, c);
    // Count from where the pit lane rejoins: a lap through the pits skips Waypoint_19 itself.
    Waypoint* inicio = Nodo(e, "Waypoint_31");
    // A lap without pitting: as many advances as there are lap nodes.
    int avances = 0;
    Waypoint* w = inicio;
    // The test comes after the advance because w starts on inicio and would otherwise end the loop
    // at once. The limit of 1000 stops a route that never returns to its start.
    do {
        w = w->ActivarSiguienteWaypoint(false);
        ++avances;
    } while (w != inicio && avances < 1000);
    EXPECT_EQ(avances, 220);
    // A lap through the pits: the same count, past every car's own stop node, back on at Waypoint_31.
    std::multiset<std::string> paradas;
    avances = 0;
    w = inicio;
    bool en_pitlane = false, por_31 = false;
    do {
        // The node being left is kept because the rejoin check concerns the move out of the exit
        // node: only the advance that leaves it decides por_31.
        Waypoint* antes = w;
        w = w->ActivarSiguienteWaypoint(true);
        ++avances;
        if (w->GetEstamosPitLane()) en_pitlane = true;
        if (antes->GetPuntoSalidaPitLane()) por_31 = w->gameObject().name == "Waypoint_31";
        for (int k = 0; k < ReglasCircuito::kCoches; ++k)
            if (w->GetEsPuntoParadaPitLane(ReglasCircuito::NombreCoche(k)))
                paradas.insert(ReglasCircuito::NombreCoche(k));
    } while (w != inicio && avances < 1000);
    EXPECT_TRUE(en_pitlane);
    EXPECT_TRUE(por_31);
    EXPECT_EQ(avances, 220) << "pitting neither gains nor loses lap distance";
    // The multiset keeps repeats. A total of 20 together with a count of 1 for each name means
    // that no car lacks a stop node, has two, or answers to a name outside the list; a plain set
    // would hide a duplicate.
    EXPECT_EQ(paradas.size(), 20u);
    for (int k = 0; k < ReglasCircuito::kCoches; ++k)
        EXPECT_EQ(paradas.count(ReglasCircuito::NombreCoche(k)), 1u);
}

TEST(CargadorCircuito, TheGroundRayFindsTheRoadUnderGridNodesAndPitLane) {
    Engine e;
    CircuitoArchivo c = CircuitoOvalo();
    CargadorCircuito::Construir(e, c);
    e.Step();
    // Casts from 1 unit above the point straight down. The first thing hit must be road and lie
    // within 1e-3 of the point's own height, so an object covering the road fails as much as a gap
    // in it. The hit is read only after the ray reports success.
    auto suelo = [&](const engine::Vec3& p) {
        engine::RaycastHit hit;
        bool ok = e.physics().Raycast(p + engine::Vec3{0, 1, 0}, engine::Vec3::Down(), 100, hit);
        return ok && hit.gameObject->tag == "Carretera" && std::abs(hit.point.y - p.y) < 1e-3;
    };
    for (const PuntoParrilla& g : c.parrilla) EXPECT_TRUE(suelo(g.posicion)) << g.nombre;
    for (const NodoCircuito& n : c.vuelta) {
        EXPECT_TRUE(suelo(n.posicion)) << n.nombre;
        // The lanes 4 units either side and the recovery lane 8 units right are on the road too.
        Waypoint* w = Nodo(e, n.nombre);
        // The offsets are in the node's own space, so x is sideways to its heading. This ties the
        // lane check to the orientation: a node turned the wrong way would put these points along
        // the road or off it.
        for (float lado : {-8.0f, -4.0f, 4.0f, 8.0f})
            EXPECT_TRUE(suelo(w->transform().TransformPoint({lado, 0, 0})))
                << n.nombre << " lane at " << lado;
    }
    for (const NodoCircuito& n : c.pitlane) EXPECT_TRUE(suelo(n.posicion)) << n.nombre;
}

// Here Construir runs inside the scene callback instead of directly on an engine, and the links
// are inspected only once LoadScene has returned.
TEST(CargadorCircuito, BuildsInsideASceneBuilderAndWakesAfterIt) {
    Engine e;
    e.RegisterScene("EscenaJuego_3",
                    [](Engine& engine) { CargadorCircuito::Construir(engine, CircuitoOvalo()); });
    e.LoadScene("EscenaJuego_3");
    Waypoint* entrada = nullptr;
    for (GameObject* n : e.Find("Waypoints")->children())
        if (n->GetComponent<Waypoint>()->es_punto_entrada_pitlane) entrada = n->GetComponent<Waypoint>();
    ASSERT_TRUE(entrada);
    // Compares pointers, not names: the entry must lead to the very pit node found in this engine.
    EXPECT_EQ(entrada->waypoint_pitlane, Nodo(e, "Waypoint_Pitlane_0"));
}

TEST(CargadorCircuito, LoadsARaceSceneFromTheContentFolderAndRefusesBrokenFiles) {
    RutasCircuitos::SetDirectorioCircuitos(PADDOCK_SOURCE_DIR "/content/circuits");
    {
        Engine e;
        ASSERT_TRUE(CargadorCircuito::CargarEscena(e, 14));
        EXPECT_EQ(e.Find("Circuito")->GetComponent<Circuito>()->archivo.nombre, "Italia");
        testing::internal::CaptureStderr();
        // Valid scenes run from 0 to 47, so 48 is the first number past the end.
        EXPECT_FALSE(CargadorCircuito::CargarEscena(e, 48));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("no race scene 48"), std::string::npos);
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "paddock_track_cargador";
    std::filesystem::create_directories(dir);
    CircuitoArchivo roto = CircuitoOvalo();
    // Bends the last pit node away from its proper rejoin node, Waypoint_31. The file still has to
    // be written successfully, so the refusal below comes from loading it; its name is the one
    // looked up for scene 3.
    roto.pitlane.back().siguiente = "Waypoint_40";
    std::string error;
    ASSERT_TRUE(EscritorCircuito::Guardar(roto, (dir / "circuit_03.txt").string(), error)) << error;
    RutasCircuitos::SetDirectorioCircuitos(dir.string());
    Engine e;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CargadorCircuito::CargarEscena(e, 3));
    std::string mensajes = testing::internal::GetCapturedStderr();
    EXPECT_NE(mensajes.find("circuit_03.txt: Waypoint_Pitlane_38: pit-exit"), std::string::npos) << mensajes;
    EXPECT_FALSE(e.FindAny("Waypoints")) << "a broken circuit builds nothing";
    // The folder is static state, so it is set back before the temporary one is deleted; otherwise
    // later code in the same process would look for circuits in a folder that is gone.
    RutasCircuitos::SetDirectorioCircuitos(PADDOCK_SOURCE_DIR "/content/circuits");
    std::filesystem::remove_all(dir);
}
