#pragma once
#include <string>

#include "platform/Engine.h"
#include "track/CircuitoArchivo.h"
#include "track/OpcionesCargaCircuito.h"

// Builds the scene objects of a circuit:
//   "Circuito"                       root, with the Circuito component (the file's data)
//     "Waypoints"                    the lap: "Waypoint_0" .. in lap order (Waypoint components)
//     "WaypointsPitlane"             the pit lane: "Waypoint_Pitlane_0" .. in chain order
//     "PuntosInicioPlayers"          the grid: "PuntoInicioPlayers_0" .. "_19"
//     "Carretera"                    road pieces tagged "Carretera", each with a box collider
// The node components wake together once everything exists, so the pit-lane links resolve by name.
class CargadorCircuito {
public:
    static constexpr const char* kNombreRaiz = "Circuito";

    // Builds what it is given, valid or not (the tools build broken chains on purpose).
    static engine::GameObject* Construir(engine::Engine& engine, const CircuitoArchivo& circuito,
                                         const OpcionesCargaCircuito& opciones = {});
    // Reads, checks and builds the circuit of race scene `escena` ("EscenaJuego_" + escena) from the
    // content folder. A missing or broken file logs an error (also handed to `error` when given,
    // the first problem of a broken one) and builds nothing.
    static engine::GameObject* CargarEscena(engine::Engine& engine, int escena,
                                            const OpcionesCargaCircuito& opciones = {},
                                            std::string* error = nullptr);
    // The same from a given file.
    static engine::GameObject* CargarArchivo(engine::Engine& engine, const std::string& ruta,
                                             const OpcionesCargaCircuito& opciones = {},
                                             std::string* error = nullptr);
};
