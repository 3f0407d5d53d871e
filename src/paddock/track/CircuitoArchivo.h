#pragma once
#include <string>
#include <vector>

#include "track/LadoPitlane.h"
#include "track/NodoCircuito.h"
#include "track/PuntoParrilla.h"
#include "track/SuperficieCarretera.h"

// Everything a circuit file holds: the lap nodes in lap order, the pit lane in chain order, the grid
// slots and the road surface.
struct CircuitoArchivo {
    std::string nombre;         // as the calendars show it ("G. Bretaña")
    int escena = -1;            // race scene number, "EscenaJuego_" + escena
    std::string contorno;       // the outline it was generated from (information only)
    int cruces_permitidos = 0;  // intended crossings of the lap with itself (a figure of eight has one)
    std::vector<NodoCircuito> vuelta;
    std::vector<NodoCircuito> pitlane;
    LadoPitlane lado_pitlane = LadoPitlane::derecha;  // where the pit lane lies beside the lap
    std::vector<PuntoParrilla> parrilla;
    SuperficieCarretera superficie;
    std::string archivo;  // where it was read from, for messages

    // Index into `vuelta` of the node with that name, or -1.
    int IndiceVuelta(const std::string& nombre_nodo) const;
    // Index into `pitlane` of the node with that name, or -1.
    int IndicePitlane(const std::string& nombre_nodo) const;
    // The lap node flagged as pit entry, or -1.
    int IndiceEntradaPitlane() const;
    // The file name without folders, for messages ("circuit_05.txt"), or the circuit name.
    std::string NombreParaMensajes() const;
};
