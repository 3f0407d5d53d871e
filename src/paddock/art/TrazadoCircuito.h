#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Vec3.h"
#include "track/LadoPitlane.h"

struct CircuitoArchivo;

// One point of the centre line of a road: where it is, how wide the asphalt is there and whether a
// kerb runs along either edge.
struct PuntoTrazado {
    engine::Vec3 centro;
    float ancho = 12.0f;
    bool piano_izquierdo = false;
    bool piano_derecho = false;
};

// The centre line of a closed circuit, in driving order, with the start line and the path of the
// pit lane. The road ribbon, the viewer and the minimap are built from it.
struct TrazadoCircuito {
    std::vector<PuntoTrazado> puntos;
    int indice_salida = 0;
    std::vector<engine::Vec3> pitlane;  // from the pit entry on the road to where it rejoins
    float ancho_pitlane = 7.0f;
    // The garages stand on this side of the pit lane, the pit wall on the other, by the road.
    LadoPitlane lado_pitlane = LadoPitlane::derecha;

    // An oval: two straights joined by half circles, points about `paso` apart, driven anticlockwise
    // seen from above, kerbs on the inside of the bends.
    static TrazadoCircuito Ovalo(float recta = 420.0f, float radio = 130.0f, float paso = 8.0f);

    // The road of a circuit file: the lap nodes with the file's road width and kerbs, the start
    // line at "Waypoint_19" (or the first node), the pit lane through its nodes on its side. Nothing for a
    // file with fewer than three lap nodes.
    static std::optional<TrazadoCircuito> DesdeArchivo(const CircuitoArchivo& archivo, std::string& error);

    float Longitud() const;
    // The point `distancia` along the loop (wrapping), and the driving direction there.
    engine::Vec3 Posicion(float distancia) const;
    engine::Vec3 Direccion(float distancia) const;
    // Unit vector to the right of the driving direction at point i (in the ground plane).
    engine::Vec3 Derecha(int i) const;
    int Siguiente(int i) const { return (i + 1) % static_cast<int>(puntos.size()); }
    int Anterior(int i) const {
        return (i + static_cast<int>(puntos.size()) - 1) % static_cast<int>(puntos.size());
    }

private:
    // Index of the segment holding `distancia` and how far along it (0..1).
    int Segmento(float distancia, float& fraccion) const;
};
