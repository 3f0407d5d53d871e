#pragma once
#include <vector>

#include "platform/Vec3.h"
#include "track/CircuitoArchivo.h"

// Runs the authoring tools without a window: a scene with the road of a circuit and a camera looking
// straight down, where CreadorWaypoints gets one click per point and InvertirWaypointsEscena turns a
// chain around. Each call makes and ends its own engine, so no other engine may be running.
class TendidoCadena {
public:
    // Lays a chain with one click above each point (only x and z count). `fallidos` gets the indices
    // of the points whose click missed the road; they lay nothing.
    static std::vector<NodoCircuito> Tender(const CircuitoArchivo& carretera,
                                            const std::vector<engine::Vec3>& puntos,
                                            std::vector<int>& fallidos);
    // Reverses a chain given in child order; the result is listed by its new names, Waypoint_0 first.
    static std::vector<NodoCircuito> Invertir(const std::vector<NodoCircuito>& cadena, bool cerrar);
};
