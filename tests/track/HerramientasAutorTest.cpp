// The authoring tools: laying a chain by clicking on the road, reversing it, removing the markers
// and setting scenery on the ground.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/ChaseCamera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "track/CreadorWaypoints.h"
#include "track/EliminarEsferaWaypoint.h"
#include "track/GestionadorGrupoElementosEditor.h"
#include "track/InvertirWaypointsEscena.h"
#include "track/PosicionadorAlturaElementoEditor.h"
#include "track/TendidoCadena.h"

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::Vec3;

namespace {

// A flat road 40 units wide along z, a camera looking straight down over it and the node tool.
struct EscenaTendido {
    Engine e;
    GameObject* camara = nullptr;
    GameObject* contenedor = nullptr;
    CreadorWaypoints* creador = nullptr;
    engine::ChaseCamera* seguimiento = nullptr;

    EscenaTendido() {
        engine::Log::SetQuiet(true);  // every new node warns until it is linked
        Input::Reset();
        GameObject* carretera = e.CreateObject("Carretera_0");
        carretera->tag = "Carretera";
        carretera->transform().localPosition = {0, -0.5f, 0};
        engine::Collider::AddBox(*carretera, {40, 1, 400});
        GameObject* hierba = e.CreateObject("Hierba");
        hierba->transform().localPosition = {200, -0.5f, 0};
        engine::Collider::AddBox(*hierba, {200, 1, 400});
        camara = e.CreateObject("Main Camera");
        camara->tag = "MainCamera";
        auto* c = camara->AddComponent<engine::Camera>();
        c->orthographic = true;
        c->farClipPlane = 2000;
        camara->transform().localRotation = engine::Quaternion::LookRotation(Vec3::Down(), Vec3::Forward());
        seguimiento = e.CreateObject("Chase")->AddComponent<engine::ChaseCamera>();
        contenedor = e.CreateObject("Waypoints");
        creador = e.CreateObject("Creador")->AddComponent<CreadorWaypoints>();
        creador->contenedor_waypoints = contenedor;
        creador->camara_seguimiento = seguimiento;
        e.Step();
    }
    ~EscenaTendido() {
        Input::Reset();
        engine::Log::SetQuiet(false);
    }
    // A click at the screen centre with the camera above (x, z).
    void Clic(float x, float z) {
        camara->transform().localPosition = {x, 300, z};
        Input::SetPointer(static_cast<float>(engine::Screen::width()) / 2,
                          static_cast<float>(engine::Screen::height()) / 2);
        Input::PointerDown();
        e.Step();
        Input::PointerUp();
        Input::EndStep();
    }
};

Waypoint* Hijo(GameObject* contenedor, int k) {
    return contenedor->child(k)->GetComponent<Waypoint>();
}

}  // namespace

TEST(CreadorWaypoints, ThreeClicksOnTheRoadLayALinkedChainAndAMissLaysNothing) {
    EscenaTendido s;
    s.Clic(0, -100);
    s.Clic(200, 0);  // on the grass: no node
    s.Clic(5, -80);
    s.Clic(-5, -60);
    ASSERT_EQ(s.contenedor->childCount(), 3);
    EXPECT_EQ(s.creador->contador, 3);
    for (int k = 0; k < 3; ++k) {
        GameObject* n = s.contenedor->child(k);
        EXPECT_EQ(n->name, "Waypoint_" + std::to_string(k));
        EXPECT_EQ(s.creador->array_scripts_waypoints[static_cast<std::size_t>(k)],
                  n->GetComponent<Waypoint>());
        EXPECT_TRUE(n->Find("Sphere")) << "each node carries its authoring marker";
        EXPECT_NEAR(n->transform().position().y, 0, 1e-4) << "laid on the road surface";
    }
    EXPECT_NEAR(s.contenedor->child(1)->transform().position().x, 5, 1e-3);
    EXPECT_EQ(Hijo(s.contenedor, 0)->next, Hijo(s.contenedor, 1));
    EXPECT_EQ(Hijo(s.contenedor, 1)->next, Hijo(s.contenedor, 2));
    EXPECT_EQ(Hijo(s.contenedor, 2)->next, nullptr) << "the chain stays open until it is closed by hand";
    EXPECT_EQ(s.seguimiento->target(), s.contenedor->child(2)) << "the chase camera follows the last node";
    EXPECT_EQ(s.creador->array_scripts_waypoints.size(), 1000u);
}

TEST(CreadorWaypoints, StopsAtAThousandNodes) {
    EscenaTendido s;
    s.creador->contador = CreadorWaypoints::kMaximoWaypoints;
    s.Clic(0, 0);
    EXPECT_EQ(s.contenedor->childCount(), 0);
}

TEST(InvertirWaypointsEscena, RenamesFromTheFarEndAndLinksBackwards) {
    for (bool cerrar : {false, true}) {
        Engine e;
        engine::Log::SetQuiet(true);
        GameObject* contenedor = e.CreateObject("Waypoints");
        std::vector<Waypoint*> w;
        for (int k = 0; k < 5; ++k) {
            GameObject* o = e.CreateObject("Waypoint_" + std::to_string(k), contenedor);
            o->transform().localPosition = {0, 0, 17.5f * static_cast<float>(k)};
            w.push_back(o->AddComponent<Waypoint>());
        }
        for (int k = 0; k < 5; ++k)
            w[static_cast<std::size_t>(k)]->next = w[static_cast<std::size_t>((k + 1) % 5)];
        auto* inversor = e.CreateObject("Inversor")->AddComponent<InvertirWaypointsEscena>();
        inversor->waypoints = contenedor;
        inversor->cerrar_circuito = cerrar;
        e.Step();
        engine::Log::SetQuiet(false);
        EXPECT_EQ(inversor->numero_waypoints, 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(contenedor->child(k)->name, "Waypoint_" + std::to_string(4 - k));
        for (int k = 4; k >= 1; --k)
            EXPECT_EQ(w[static_cast<std::size_t>(k)]->next, w[static_cast<std::size_t>(k - 1)]);
        // The old first node (now Waypoint_4) keeps its link unless the loop is closed.
        EXPECT_EQ(w[0]->next, cerrar ? w[4] : w[1]) << "cerrar_circuito " << cerrar;
    }
}

TEST(TendidoCadena, LaysAndReversesChainsWithoutAWindow) {
    CircuitoArchivo carretera;
    NodoCircuito a, b;
    a.nombre = "Waypoint_0";
    a.siguiente = "Waypoint_1";
    b.nombre = "Waypoint_1";
    b.posicion = {0, 0, 300};
    b.siguiente = "Waypoint_0";
    carretera.vuelta = {a, b};
    std::vector<int> fallidos;
    auto cadena =
        TendidoCadena::Tender(carretera, {{0, 0, 10}, {0, 0, 30}, {500, 0, 30}, {3, 0, 50}}, fallidos);
    ASSERT_EQ(cadena.size(), 3u);
    EXPECT_EQ(fallidos, std::vector<int>{2});
    EXPECT_EQ(cadena[0].siguiente, "Waypoint_1");
    EXPECT_EQ(cadena[1].siguiente, "Waypoint_2");
    EXPECT_TRUE(cadena[2].siguiente.empty());
    auto invertida = TendidoCadena::Invertir(cadena, true);
    ASSERT_EQ(invertida.size(), 3u);
    EXPECT_EQ(invertida[0].nombre, "Waypoint_0");
    EXPECT_NEAR(invertida[0].posicion.z, 50, 1e-3) << "the old last node is the new first";
    EXPECT_EQ(invertida[0].siguiente, "Waypoint_1");
    EXPECT_EQ(invertida[2].siguiente, "Waypoint_0") << "closed";
}

TEST(EliminarEsferaWaypoint, RemovesOnlyTheMarkerWhenTheSceneStarts) {
    Engine e;
    GameObject* nodo = e.CreateObject("Waypoint_3");
    e.CreateObject("Sphere", nodo);
    e.CreateObject("Flecha", nodo);
    nodo->AddComponent<EliminarEsferaWaypoint>();
    EXPECT_TRUE(nodo->Find("Sphere"));
    e.Step();
    EXPECT_FALSE(nodo->Find("Sphere"));
    EXPECT_TRUE(nodo->Find("Flecha"));
}

TEST(PosicionadorAlturaElementoEditor, SetsSceneryOnTheGroundAndSwitchesItsVolume) {
    Engine e;
    auto suelo = [&](const char* tag, float alto, float x) {
        GameObject* o = e.CreateObject(tag);
        o->tag = tag;
        o->transform().localPosition = {x, alto - 0.5f, 0};
        engine::Collider::AddBox(*o, {50, 1, 50});
    };
    suelo("BaseTierra", 3, 0);
    suelo("BaseNieve", 7, 100);
    suelo("Carretera", 1, 200);
    GameObject* volumen = e.CreateObject("Volumen");
    auto* col = engine::Collider::AddBox(*volumen, {1, 1, 1});
    col->SetEnabled(false);
    GameObject* arbol = e.CreateObject("Arbol");
    arbol->transform().localPosition = {5, 40, 5};
    auto* p = arbol->AddComponent<PosicionadorAlturaElementoEditor>();
    p->colider = volumen;
    p->Awake();  // the editor wires `colider` after creation; waking again switches it on
    EXPECT_TRUE(col->enabled());
    EXPECT_FALSE(p->enabled()) << "no per-frame work";
    EXPECT_TRUE(p->PosicionarElemento());
    EXPECT_NEAR(arbol->transform().localPosition.y, 3, 1e-4);
    EXPECT_NEAR(arbol->transform().localPosition.x, 5, 1e-6);
    arbol->transform().localPosition = {100, -20, 0};
    EXPECT_TRUE(p->PosicionarElemento()) << "snow ground counts, also from below it";
    EXPECT_NEAR(arbol->transform().localPosition.y, 7, 1e-4);
    arbol->transform().localPosition = {200, 10, 0};
    EXPECT_FALSE(p->PosicionarElemento()) << "the road is no ground for scenery";
    EXPECT_NEAR(arbol->transform().localPosition.y, 10, 1e-6);
    p->DesactivarColider();
    EXPECT_FALSE(col->enabled());
    p->ActivarColider();
    EXPECT_TRUE(col->enabled());
}

TEST(GestionadorGrupoElementosEditor, SwitchesItselfOffAndIsNeverSelected) {
    Engine e;
    auto* g = e.CreateObject("Grupo")->AddComponent<GestionadorGrupoElementosEditor>();
    EXPECT_FALSE(g->enabled());
    EXPECT_FALSE(g->estaSeleccionado());
}
