#pragma once
#include <string>
#include <vector>

#include "track/LadoPitlane.h"
#include "track/VerticeContorno.h"

// The authored shape of a circuit: a closed polygon of corners with their radii, and the few numbers
// the generator needs. The first vertex is on the start line; the lap runs towards the second.
struct ContornoCircuito {
    std::string id;            // file name without extension ("monza")
    float km = 5.0f;           // real lap length; sets the number of nodes
    int nodos = 0;             // nodes per lap; 0 derives them from `km`
    int drs = 2;               // DRS zones wanted
    int entrada_pitlane = 28;  // nodes before "Waypoint_19" where the pit lane branches off
    LadoPitlane lado_pitlane = LadoPitlane::derecha;  // of the direction of travel
    float separacion_pitlane = 22;  // distance of the pit lane from the lap line, on its side
    float radio_defecto = 30;       // metres
    int cruces = 0;                 // intended crossings (a figure of eight has one)
    std::vector<VerticeContorno> vertices;
};
