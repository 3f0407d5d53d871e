#include "track/TendidoCadena.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "track/ConstructorCarretera.h"
#include "track/CreadorWaypoints.h"
#include "track/InvertirWaypointsEscena.h"

namespace {
constexpr float kAlturaCamara = 500.0f;

// Laying nodes warns about every node before it is linked; an authoring run does not need to hear it.
struct SinAvisos {
    bool antes = engine::Log::quiet();
    SinAvisos() { engine::Log::SetQuiet(true); }
    ~SinAvisos() { engine::Log::SetQuiet(antes); }
};

std::vector<NodoCircuito> Leer(engine::GameObject& contenedor) {
    std::vector<NodoCircuito> out;
    for (engine::GameObject* hijo : contenedor.children()) {
        NodoCircuito n;
        n.nombre = hijo->name;
        n.posicion = hijo->transform().position();
        if (Waypoint* w = hijo->GetComponent<Waypoint>(); w && w->next)
            n.siguiente = w->next->gameObject().name;
        out.push_back(n);
    }
    return out;
}

int Numero(const std::string& nombre) {
    std::size_t p = nombre.find_last_of('_');
    return p == std::string::npos ? 0 : std::atoi(nombre.c_str() + p + 1);
}
}  // namespace

std::vector<NodoCircuito> TendidoCadena::Tender(const CircuitoArchivo& carretera,
                                                const std::vector<engine::Vec3>& puntos,
                                                std::vector<int>& fallidos) {
    SinAvisos silencio;
    engine::Engine e;
    engine::Input::Reset();
    ConstructorCarretera::Construir(*e.CreateObject("Carretera"), carretera);
    engine::GameObject* camara = e.CreateObject("Main Camera");
    camara->tag = "MainCamera";
    engine::Camera* c = camara->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->farClipPlane = kAlturaCamara * 4;
    camara->transform().localRotation =
        engine::Quaternion::LookRotation(engine::Vec3::Down(), engine::Vec3::Forward());
    engine::GameObject* contenedor = e.CreateObject("Waypoints");
    auto* creador = e.CreateObject("CreadorWaypoints")->AddComponent<CreadorWaypoints>();
    creador->contenedor_waypoints = contenedor;
    e.Step();  // the tool starts
    engine::Input::SetPointer(static_cast<float>(engine::Screen::width()) / 2,
                              static_cast<float>(engine::Screen::height()) / 2);
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        camara->transform().localPosition = {puntos[i].x, kAlturaCamara, puntos[i].z};
        int antes = creador->contador;
        engine::Input::PointerDown();
        e.Step();
        engine::Input::PointerUp();
        engine::Input::EndStep();
        if (creador->contador == antes) fallidos.push_back(static_cast<int>(i));
    }
    std::vector<NodoCircuito> out = Leer(*contenedor);
    engine::Input::Reset();
    return out;
}

std::vector<NodoCircuito> TendidoCadena::Invertir(const std::vector<NodoCircuito>& cadena, bool cerrar) {
    SinAvisos silencio;
    engine::Engine e;
    engine::Template t{"Waypoints", [&](engine::GameObject& raiz) {
                           std::map<std::string, Waypoint*> nodos;
                           for (const NodoCircuito& n : cadena) {
                               engine::GameObject* o = e.CreateObject(n.nombre, &raiz);
                               o->transform().localPosition = n.posicion;
                               nodos[n.nombre] = o->AddComponent<Waypoint>();
                           }
                           for (const NodoCircuito& n : cadena)
                               if (auto s = nodos.find(n.siguiente); s != nodos.end())
                                   nodos[n.nombre]->next = s->second;
                       }};
    engine::GameObject* contenedor = e.Instantiate(t);
    auto* inversor = e.CreateObject("InvertirWaypointsEscena")->AddComponent<InvertirWaypointsEscena>();
    inversor->waypoints = contenedor;
    inversor->cerrar_circuito = cerrar;
    e.Step();
    std::vector<NodoCircuito> out = Leer(*contenedor);
    std::stable_sort(out.begin(), out.end(), [](const NodoCircuito& a, const NodoCircuito& b) {
        return Numero(a.nombre) < Numero(b.nombre);
    });
    return out;
}
