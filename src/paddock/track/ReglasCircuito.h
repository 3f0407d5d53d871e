#pragma once
#include <string>

// The numbers a circuit must respect for the race model to hold: a car at race pace (about 65 units
// a second) crosses a node in about 0.27 s, which is what the gap estimate assumes.
struct ReglasCircuito {
    static constexpr float kEspaciadoMinimo = 16.5f;
    static constexpr float kEspaciadoMaximo = 18.5f;
    static constexpr float kEspaciadoPitMinimo = 8.0f;
    static constexpr float kEspaciadoPitMaximo = 26.0f;
    static constexpr int kNodosVueltaMinimo = 200;
    static constexpr int kNodosVueltaMaximo = 300;
    static constexpr int kZonasDrsMinimo = 1;
    static constexpr int kZonasDrsMaximo = 3;
    static constexpr int kIndiceNodoSalida = 19;           // "Waypoint_19": every car aims at it first
    static constexpr int kIndiceNodoReincorporacion = 31;  // "Waypoint_31": where the pit lane rejoins
    static constexpr float kDistanciaAlcance = 15.0f;      // a car closer than this to its target moves on
    static constexpr int kCoches = 20;
    // No coordinate of a node or grid slot lies farther from the origin: a lap of the longest
    // circuit spans a few thousand units, and far beyond this floats lose the spacing of nodes.
    static constexpr float kCoordenadaMaxima = 100000.0f;
    // The most lines a section of a circuit file may announce, and the most nodes an outline may
    // ask for: far more than any lap, little enough to hold in memory.
    static constexpr int kLineasSeccionMaximo = 100000;

    // "Player", "PlayerIA_0" .. "PlayerIA_18"
    static std::string NombreCoche(int indice) {
        return indice == 0 ? std::string("Player") : "PlayerIA_" + std::to_string(indice - 1);
    }
    static std::string NombreNodo(int i) { return "Waypoint_" + std::to_string(i); }
    static std::string NombreNodoPitlane(int i) { return "Waypoint_Pitlane_" + std::to_string(i); }
    static std::string NombrePuntoParrilla(int j) { return "PuntoInicioPlayers_" + std::to_string(j); }
};
