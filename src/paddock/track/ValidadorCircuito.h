#pragma once
#include <vector>

#include "track/CircuitoArchivo.h"
#include "track/ProblemaCircuito.h"

// Checks that a circuit can carry a race: the node chains the cars follow (lap closed in lap order,
// every reachable node linked, the pit lane passing every car's stop node to an exit that leads to
// "Waypoint_31", as many pit nodes as the section they bypass), the geometry (ValidadorGeometria) and
// the pit lane on the side the file says (ValidadorLadoPitlane).
// An empty result means the circuit is sound.
class ValidadorCircuito {
public:
    static std::vector<ProblemaCircuito> Validar(const CircuitoArchivo& circuito);
};
