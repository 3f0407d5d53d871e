#include "track/ValidadorGeometria.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "track/ConstructorCarretera.h"
#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"

namespace {
std::string Numero(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
}  // namespace

void ValidadorGeometria::Comprobar() {
    Pianos();
    if (!Coordenadas()) return;
    Espaciado();
    Parrilla();
    ZonasDrs();
    Cruces();
    Giros();
    Solapes();
}

bool ValidadorGeometria::Coordenadas() {
    bool bien = true;
    auto mirar = [&](const std::string& nombre, const engine::Vec3& p) {
        for (float v : {p.x, p.y, p.z})
            if (!std::isfinite(v) || std::abs(v) > ReglasCircuito::kCoordenadaMaxima) {
                p_.Anadir(nombre, "coordinates",
                          "every coordinate must lie within " + Numero(ReglasCircuito::kCoordenadaMaxima) +
                              " of the origin");
                bien = false;
                return;
            }
    };
    for (const NodoCircuito& n : c_.vuelta) mirar(n.nombre, n.posicion);
    for (const NodoCircuito& n : c_.pitlane) mirar(n.nombre, n.posicion);
    for (const ::PuntoParrilla& g : c_.parrilla) mirar(g.nombre, g.posicion);
    return bien;
}

void ValidadorGeometria::Pianos() {
    int n = static_cast<int>(c_.vuelta.size());
    for (const TramoPiano& t : c_.superficie.pianos)
        if (t.desde < 0 || t.desde >= n || t.hasta < 0 || t.hasta >= n)
            p_.Anadir("", "kerbs",
                      "the kerb " + std::to_string(t.desde) + ".." + std::to_string(t.hasta) +
                          " must run between lap nodes 0 and " + std::to_string(n - 1));
}

void ValidadorGeometria::Espaciado() {
    std::size_t n = c_.vuelta.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        float d = (c_.vuelta[(i + 1) % n].posicion - c_.vuelta[i].posicion).Length();
        if (d < ReglasCircuito::kEspaciadoMinimo || d > ReglasCircuito::kEspaciadoMaximo)
            p_.Anadir(c_.vuelta[i].nombre, "spacing",
                      "the next node is " + Numero(d) + " units away; lap nodes lie " +
                          Numero(ReglasCircuito::kEspaciadoMinimo) + " to " +
                          Numero(ReglasCircuito::kEspaciadoMaximo) + " apart");
    }
    std::vector<engine::Vec3> pit = ConstructorCarretera::RecorridoPitlane(c_);
    for (std::size_t i = 0; i + 1 < pit.size(); ++i) {
        float d = (pit[i + 1] - pit[i]).Length();
        if (d < ReglasCircuito::kEspaciadoPitMinimo || d > ReglasCircuito::kEspaciadoPitMaximo) {
            std::string nodo = i == 0 ? "pit entry" : c_.pitlane[i - 1].nombre;
            p_.Anadir(nodo, "spacing",
                      "the next pit-lane node is " + Numero(d) + " units away; pit nodes lie " +
                          Numero(ReglasCircuito::kEspaciadoPitMinimo) + " to " +
                          Numero(ReglasCircuito::kEspaciadoPitMaximo) + " apart");
        }
    }
}

int ValidadorGeometria::NodoMasCercano(const engine::Vec3& p) const {
    int mejor = -1;
    float d_mejor = 0;
    for (std::size_t i = 0; i < c_.vuelta.size(); ++i) {
        float d = GeometriaPista::DistanciaPlano(p, c_.vuelta[i].posicion);
        if (mejor < 0 || d < d_mejor) {
            mejor = static_cast<int>(i);
            d_mejor = d;
        }
    }
    return mejor;
}

void ValidadorGeometria::Parrilla() {
    if (static_cast<int>(c_.parrilla.size()) != ReglasCircuito::kCoches)
        p_.Anadir("", "grid",
                  "the grid has " + std::to_string(c_.parrilla.size()) + " slots; a race needs " +
                      std::to_string(ReglasCircuito::kCoches));
    if (static_cast<int>(c_.vuelta.size()) <= ReglasCircuito::kIndiceNodoReincorporacion) return;
    for (std::size_t j = 0; j < c_.parrilla.size(); ++j) {
        const ::PuntoParrilla& g = c_.parrilla[j];
        if (g.nombre != ReglasCircuito::NombrePuntoParrilla(static_cast<int>(j)))
            p_.Anadir(g.nombre, "grid",
                      "slot " + std::to_string(j) + " must be named " +
                          ReglasCircuito::NombrePuntoParrilla(static_cast<int>(j)));
        PuntoParrilla(g, static_cast<int>(j));
    }
}

void ValidadorGeometria::PuntoParrilla(const ::PuntoParrilla& g, int j) {
    const engine::Vec3& w19 = c_.vuelta[ReglasCircuito::kIndiceNodoSalida].posicion;
    engine::Vec3 rumbo19 = c_.vuelta[ReglasCircuito::kIndiceNodoSalida + 1].posicion - w19;
    engine::Vec3 hacia = g.posicion - w19;
    float delante = hacia.x * rumbo19.x + hacia.z * rumbo19.z;
    int cercano = NodoMasCercano(g.posicion);
    if (delante >= 0 || cercano >= ReglasCircuito::kIndiceNodoSalida)
        p_.Anadir(g.nombre, "grid",
                  "the slot must lie before Waypoint_19 (it is nearest to Waypoint_" +
                      std::to_string(cercano) + ")");
    else if (GeometriaPista::DistanciaPlano(g.posicion, w19) < ReglasCircuito::kDistanciaAlcance + 4)
        p_.Anadir(g.nombre, "grid", "the slot is so close to Waypoint_19 that its car would skip it");
    std::size_t n = c_.vuelta.size();
    const engine::Vec3& a = c_.vuelta[static_cast<std::size_t>(cercano)].posicion;
    engine::Vec3 dir = c_.vuelta[(static_cast<std::size_t>(cercano) + 1) % n].posicion - a;
    engine::Vec3 derecha = GeometriaPista::Derecha(dir);
    float lateral = engine::Vec3::Dot(g.posicion - a, derecha);
    if (std::abs(lateral) > c_.superficie.ancho_carretera * 0.5f)
        p_.Anadir(g.nombre, "grid", "the slot stands off the road");
    // Cars on even slots start in lane 2 (left), on odd slots in lane 0 (right).
    bool izquierda = j % 2 == 0;
    if ((izquierda && lateral > -1.0f) || (!izquierda && lateral < 1.0f))
        p_.Anadir(g.nombre, "grid",
                  std::string("the slot belongs in the ") + (izquierda ? "left" : "right") +
                      " column, where its car's starting lane is");
}

void ValidadorGeometria::ZonasDrs() {
    std::size_t n = c_.vuelta.size();
    int zonas = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (c_.vuelta[i].waypoint_zona_DRS && !c_.vuelta[(i + n - 1) % n].waypoint_zona_DRS) ++zonas;
    if (n > 0 && zonas == 0 && c_.vuelta[0].waypoint_zona_DRS) zonas = 1;  // the whole lap is one zone
    if (zonas < ReglasCircuito::kZonasDrsMinimo || zonas > ReglasCircuito::kZonasDrsMaximo)
        p_.Anadir("", "drs",
                  "the lap has " + std::to_string(zonas) + " DRS zones; it needs " +
                      std::to_string(ReglasCircuito::kZonasDrsMinimo) + " to " +
                      std::to_string(ReglasCircuito::kZonasDrsMaximo));
    for (const NodoCircuito& p : c_.pitlane)
        if (p.waypoint_zona_DRS) p_.Anadir(p.nombre, "drs", "no DRS in the pit lane");
}

void ValidadorGeometria::Cruces() {
    std::size_t n = c_.vuelta.size();
    auto punto = [&](std::size_t i) { return c_.vuelta[i % n].posicion; };
    int cruces = 0;
    for (std::size_t i = 0; n > 3 && i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing segment touches the first
            if (!GeometriaPista::SeCruzan(punto(i), punto(i + 1), punto(j), punto(j + 1))) continue;
            cruces_.push_back((punto(i) + punto(i + 1) + punto(j) + punto(j + 1)) * 0.25f);
            if (++cruces > c_.cruces_permitidos)
                p_.Anadir(c_.vuelta[i].nombre, "crossing",
                          "the lap crosses itself between " + c_.vuelta[i].nombre + " and " +
                              c_.vuelta[j].nombre + " (the file allows " +
                              std::to_string(c_.cruces_permitidos) + " crossings)");
        }
    std::vector<engine::Vec3> pit = ConstructorCarretera::RecorridoPitlane(c_);
    for (std::size_t a = 0; a + 1 < pit.size(); ++a)
        for (std::size_t i = 0; i < n; ++i)
            if (GeometriaPista::SeCruzan(pit[a], pit[a + 1], punto(i), punto(i + 1)))
                p_.Anadir(a == 0 ? "pit entry" : c_.pitlane[a - 1].nombre, "crossing",
                          "the pit lane crosses the lap near " + c_.vuelta[i].nombre);
}

void ValidadorGeometria::Giros() {
    std::vector<engine::Vec3> p;
    for (const NodoCircuito& n : c_.vuelta) p.push_back(n.posicion);
    std::vector<float> giros = GeometriaPista::GirosCerrados(p);
    for (std::size_t i = 0; i < giros.size(); ++i)
        if (std::abs(giros[i]) > kGiroMaximoNodo)
            p_.Anadir(c_.vuelta[i].nombre, "sharp-turn",
                      "the lap turns " + Numero(std::abs(giros[i])) +
                          " degrees here; no node may turn more than " + Numero(kGiroMaximoNodo));
}

void ValidadorGeometria::Solapes() {
    int n = static_cast<int>(c_.vuelta.size());
    float ancho = c_.superficie.ancho_carretera;
    auto cerca_de_cruce = [&](const engine::Vec3& q) {
        for (const engine::Vec3& x : cruces_)
            if (GeometriaPista::DistanciaPlano(q, x) < ancho * 2) return true;
        return false;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + kSeparacionSolape; j < n; ++j) {
            if (n - (j - i) < kSeparacionSolape) continue;  // near each other across the lap's end
            const engine::Vec3 &a = c_.vuelta[static_cast<std::size_t>(i)].posicion,
                               &b = c_.vuelta[static_cast<std::size_t>(j)].posicion;
            if (GeometriaPista::DistanciaPlano(a, b) >= ancho || cerca_de_cruce(a)) continue;
            p_.Anadir(
                c_.vuelta[static_cast<std::size_t>(i)].nombre, "overlap",
                "the road runs over itself here and at " + c_.vuelta[static_cast<std::size_t>(j)].nombre);
        }
}
