#pragma once
#include <string>

#include "platform/Vec3.h"

// One track node as a circuit file stores it: name, position, the name of its successor and flags.
struct NodoCircuito {
    std::string nombre;
    engine::Vec3 posicion{};
    std::string siguiente;  // empty: the node has no successor
    bool waypoint_zona_DRS = false;
    bool waypoint_punto_frenada = false;
    bool es_punto_entrada_pitlane = false;
    bool es_punto_salida_pitlane = false;
    bool es_punto_parada_pitlane = false;
    bool estamos_pitlane = false;
    std::string nombre_player_parada;
    int linea = 0;  // line in the file, for messages; 0 when built in memory
};
