#pragma once
#include "track/CircuitoArchivo.h"
#include "track/ListaProblemas.h"

// Whether the pit lane lies on the side the file says: every stop node must stand off the lap line
// on that side of the direction of travel, measured against the lap nodes the pit lane bypasses.
class ValidadorLadoPitlane {
public:
    static constexpr float kSeparacionMinima = 1.0f;  // closer to the lap line a stop is on neither side

    ValidadorLadoPitlane(const CircuitoArchivo& c, ListaProblemas& problemas) : c_(c), p_(problemas) {}
    void Comprobar();

private:
    // How far `p` lies to the right of the lap (negative: to the left), beside the nearest bypassed
    // lap node; that node's index goes to `nodo`.
    float Lateral(const engine::Vec3& p, int& nodo) const;
    // The lap nodes beside the pit lane: from the pit entry to where it rejoins, or the whole lap.
    void Tramo(int& desde, int& cuantos) const;

    const CircuitoArchivo& c_;
    ListaProblemas& p_;
};
