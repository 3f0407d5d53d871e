#pragma once
#include <vector>

#include "platform/Vec3.h"

#include "track/CircuitoArchivo.h"
#include "track/ListaProblemas.h"

// The geometric rules of a circuit: coordinates within bounds, node spacing (height included), the
// kerbs on lap nodes, the grid before "Waypoint_19" in its two columns, the DRS zones, hairpins too
// tight to drive, and the road crossing or lying on itself.
class ValidadorGeometria {
public:
    static constexpr float kGiroMaximoNodo = 60.0f;  // degrees; tighter than this a car circles the node
    static constexpr int kSeparacionSolape = 8;      // nodes along the lap that may lie close together
    ValidadorGeometria(const CircuitoArchivo& c, ListaProblemas& problemas) : c_(c), p_(problemas) {}
    void Comprobar();

private:
    // False when some coordinate is out of bounds: the other rules would measure nonsense.
    bool Coordenadas();
    void Espaciado();
    void Pianos();
    void Parrilla();
    void PuntoParrilla(const ::PuntoParrilla& g, int j);
    void ZonasDrs();
    void Cruces();
    void Giros();
    void Solapes();
    int NodoMasCercano(const engine::Vec3& p) const;

    std::vector<engine::Vec3> cruces_;  // where the lap crosses itself
    const CircuitoArchivo& c_;
    ListaProblemas& p_;
};
