#pragma once
#include <vector>

#include "track/CircuitoArchivo.h"
#include "track/ListaProblemas.h"

// The geometric rules of a circuit: node spacing, the grid before "Waypoint_19" in its two
// columns, the DRS zones and crossings of the road with itself.
class ValidadorGeometria {
public:
    ValidadorGeometria(const CircuitoArchivo& c, ListaProblemas& problemas) : c_(c), p_(problemas) {}
    void Comprobar();

private:
    void Espaciado();
    void Parrilla();
    void PuntoParrilla(const ::PuntoParrilla& g, int j);
    void ZonasDrs();
    void Cruces();
    int NodoMasCercano(const engine::Vec3& p) const;

    const CircuitoArchivo& c_;
    ListaProblemas& p_;
};
