#pragma once
#include <string>

// One broken rule of a circuit file: which file, which node (or slot), which rule and what is wrong.
struct ProblemaCircuito {
    std::string archivo;
    std::string nodo;
    std::string regla;
    std::string detalle;

    // "circuit_05.txt: Waypoint_Pitlane_3: pit-stops: no stop node for PlayerIA_7"
    std::string Mensaje() const {
        return archivo + ": " + (nodo.empty() ? "-" : nodo) + ": " + regla + ": " + detalle;
    }
};
