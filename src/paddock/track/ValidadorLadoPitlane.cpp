#include "track/ValidadorLadoPitlane.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"

namespace {
const char* Lado(float lateral) {
    return lateral > 0 ? "right" : "left";
}

// Far-off nodes are the geometry check's to report; the side measured against them means nothing.
bool EnLimites(const std::vector<NodoCircuito>& nodos) {
    for (const NodoCircuito& n : nodos)
        for (float v : {n.posicion.x, n.posicion.y, n.posicion.z})
            if (!std::isfinite(v) || std::abs(v) > ReglasCircuito::kCoordenadaMaxima) return false;
    return true;
}
}  // namespace

void ValidadorLadoPitlane::Comprobar() {
    if (c_.vuelta.size() < 3 || !EnLimites(c_.vuelta) || !EnLimites(c_.pitlane)) return;
    float signo = SignoLadoPitlane(c_.lado_pitlane);
    int paradas = 0, mal = 0;
    const NodoCircuito* primero = nullptr;
    float lateral_primero = 0;
    int nodo_primero = 0;
    for (const NodoCircuito& p : c_.pitlane) {
        if (!p.es_punto_parada_pitlane) continue;
        ++paradas;
        int nodo = 0;
        float lateral = Lateral(p.posicion, nodo);
        if (lateral * signo >= kSeparacionMinima) continue;
        if (++mal == 1) {
            primero = &p;
            lateral_primero = lateral;
            nodo_primero = nodo;
        }
    }
    if (!primero) return;
    char metros[32];
    std::snprintf(metros, sizeof metros, "%.2f", static_cast<double>(std::fabs(lateral_primero)));
    p_.Anadir(primero->nombre, "pit-side",
              std::to_string(mal) + " of " + std::to_string(paradas) +
                  " stop nodes do not stand off the lap on its " + (signo > 0 ? "right" : "left") +
                  ", where lado_pitlane " + NombreLadoPitlane(c_.lado_pitlane) +
                  " puts the pit lane; this one is " + metros + " units to the " + Lado(lateral_primero) +
                  " of " + c_.vuelta[static_cast<std::size_t>(nodo_primero)].nombre);
}

void ValidadorLadoPitlane::Tramo(int& desde, int& cuantos) const {
    int n = static_cast<int>(c_.vuelta.size());
    int entrada = c_.IndiceEntradaPitlane();
    int rejoin = c_.pitlane.empty() ? -1 : c_.IndiceVuelta(c_.pitlane.back().siguiente);
    desde = 0;
    cuantos = n;
    if (entrada < 0 || rejoin < 0) return;
    desde = entrada;
    cuantos = ((rejoin - entrada) % n + n) % n + 1;
}

float ValidadorLadoPitlane::Lateral(const engine::Vec3& p, int& nodo) const {
    int n = static_cast<int>(c_.vuelta.size());
    auto pos = [&](int i) { return c_.vuelta[static_cast<std::size_t>(((i % n) + n) % n)].posicion; };
    int desde = 0, cuantos = 0;
    Tramo(desde, cuantos);
    nodo = desde;
    float mejor = -1;
    for (int k = 0; k < cuantos; ++k) {
        float d = GeometriaPista::DistanciaPlano(p, pos(desde + k));
        if (mejor < 0 || d < mejor) {
            mejor = d;
            nodo = (desde + k) % n;
        }
    }
    engine::Vec3 derecha = GeometriaPista::Derecha(pos(nodo + 1) - pos(nodo - 1));
    return engine::Vec3::Dot(p - pos(nodo), derecha);
}
