#pragma once
#include "ArgumentosTrack.h"

// paddock-track lay --road CIRCUIT --points FILE [--name NAME] [--out FILE]
// Clicks once above each point of FILE ("x z" per line) on the road of CIRCUIT and writes the chain
// the node tool lays: Waypoint_0, Waypoint_1, ... each linked to the next, the last one open.
class ComandoTender {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
