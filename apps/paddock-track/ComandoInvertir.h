#pragma once
#include "ArgumentosTrack.h"

// paddock-track reverse FILE [--close] [--out FILE]: turns the lap chain of FILE around with the
// reversing tool. Without --close the old first node keeps its old link, as the tool leaves it;
// --close links it to the new Waypoint_0 and so closes the loop. The pit lane, grid, kerbs and node
// flags belong to the old direction and are left out.
class ComandoInvertir {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
