#include "track/CargadorCircuito.h"

#include <map>

#include "platform/Log.h"
#include "track/Circuito.h"
#include "track/ConstructorCarretera.h"
#include "track/EliminarEsferaWaypoint.h"
#include "track/LectorCircuito.h"
#include "track/RutasCircuitos.h"
#include "track/ValidadorCircuito.h"
#include "track/Waypoint.h"

namespace {

using Nodos = std::map<std::string, Waypoint*>;

Waypoint* CrearNodo(engine::Engine& engine, engine::GameObject* padre, const NodoCircuito& n, bool marcador) {
    engine::GameObject* o = engine.CreateObject(n.nombre, padre);
    o->transform().localPosition = n.posicion;
    if (marcador) {
        engine.CreateObject("Sphere", o);
        o->AddComponent<EliminarEsferaWaypoint>();
    }
    Waypoint* w = o->AddComponent<Waypoint>();
    w->nombre_player_parada = n.nombre_player_parada;
    w->waypoint_zona_DRS = n.waypoint_zona_DRS;
    w->waypoint_punto_frenada = n.waypoint_punto_frenada;
    w->es_punto_entrada_pitlane = n.es_punto_entrada_pitlane;
    w->es_punto_salida_pitlane = n.es_punto_salida_pitlane;
    w->es_punto_parada_pitlane = n.es_punto_parada_pitlane;
    w->estamos_pitlane = n.estamos_pitlane;
    return w;
}

void CrearCadena(engine::Engine& engine, engine::GameObject* padre, const std::vector<NodoCircuito>& nodos,
                 bool marcadores, Nodos& creados) {
    for (const NodoCircuito& n : nodos) creados.emplace(n.nombre, CrearNodo(engine, padre, n, marcadores));
}

void Enlazar(const std::vector<NodoCircuito>& nodos, const Nodos& creados) {
    for (const NodoCircuito& n : nodos) {
        auto w = creados.find(n.nombre), s = creados.find(n.siguiente);
        if (w != creados.end() && s != creados.end()) w->second->next = s->second;
    }
}

void CrearParrilla(engine::Engine& engine, engine::GameObject* padre,
                   const std::vector<PuntoParrilla>& parrilla) {
    for (const PuntoParrilla& p : parrilla) {
        engine::GameObject* o = engine.CreateObject(p.nombre, padre);
        o->transform().localPosition = p.posicion;
        o->transform().localRotation = engine::Quaternion::Euler(0, p.rotacion_y, 0);
    }
}

void ConstruirEn(engine::GameObject& raiz, const CircuitoArchivo& c, const OpcionesCargaCircuito& op) {
    engine::Engine& engine = raiz.engine();
    raiz.AddComponent<Circuito>()->archivo = c;
    Nodos creados;
    CrearCadena(engine, engine.CreateObject("Waypoints", &raiz), c.vuelta, op.marcadores, creados);
    CrearCadena(engine, engine.CreateObject("WaypointsPitlane", &raiz), c.pitlane, op.marcadores, creados);
    Enlazar(c.vuelta, creados);
    Enlazar(c.pitlane, creados);
    CrearParrilla(engine, engine.CreateObject("PuntosInicioPlayers", &raiz), c.parrilla);
    if (op.superficie) ConstructorCarretera::Construir(*engine.CreateObject("Carretera", &raiz), c);
}

}  // namespace

engine::GameObject* CargadorCircuito::Construir(engine::Engine& engine, const CircuitoArchivo& circuito,
                                                const OpcionesCargaCircuito& opciones) {
    engine::Template plantilla{kNombreRaiz,
                               [&](engine::GameObject& raiz) { ConstruirEn(raiz, circuito, opciones); }};
    return engine.Instantiate(plantilla);
}

engine::GameObject* CargadorCircuito::CargarArchivo(engine::Engine& engine, const std::string& ruta,
                                                    const OpcionesCargaCircuito& opciones,
                                                    std::string* error) {
    auto fallo = [error](const std::string& mensaje) {
        engine::Log::Error(mensaje);
        if (error && error->empty()) *error = mensaje;
    };
    if (error) error->clear();
    std::string lectura;
    auto circuito = LectorCircuito::LeerArchivo(ruta, lectura);
    if (!circuito) {
        fallo(lectura);
        return nullptr;
    }
    auto problemas = ValidadorCircuito::Validar(*circuito);
    if (!problemas.empty()) {
        for (const ProblemaCircuito& p : problemas) fallo(p.Mensaje());
        return nullptr;
    }
    return Construir(engine, *circuito, opciones);
}

engine::GameObject* CargadorCircuito::CargarEscena(engine::Engine& engine, int escena,
                                                   const OpcionesCargaCircuito& opciones,
                                                   std::string* error) {
    if (escena < 0 || escena >= RutasCircuitos::kNumeroEscenas) {
        std::string mensaje = "there is no race scene " + std::to_string(escena);
        engine::Log::Error(mensaje);
        if (error) *error = mensaje;
        return nullptr;
    }
    return CargarArchivo(engine, RutasCircuitos::RutaCircuito(escena), opciones, error);
}
