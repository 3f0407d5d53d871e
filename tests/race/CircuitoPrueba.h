#pragma once
#include "track/CircuitoArchivo.h"

// A small stadium-shaped circuit for the race tests: a 560-unit main straight, two bends of radius 80
// and a back straight with a DRS zone; 92 lap nodes, braking points before both bends, and a pit lane
// right of the main straight with as many nodes as the section it bypasses (Waypoint_89 .. Waypoint_30),
// one stop node per car. The grid lies before Waypoint_19. With the pits on the left the whole
// circuit is its mirror image across the main straight: the lap runs anticlockwise, the pit lane
// left of the straight, and the grid stands where it stood.
class CircuitoPrueba {
public:
    static constexpr int kNodosVuelta = 92;
    static CircuitoArchivo Crear(LadoPitlane lado = LadoPitlane::derecha);
};
