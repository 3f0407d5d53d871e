#pragma once
#include <vector>

#include "platform/Vec3.h"

// One point of the centre line of a road: where it is, how wide the asphalt is there and whether a
// kerb runs along either edge.
struct PuntoTrazado {
    engine::Vec3 centro;
    float ancho = 12.0f;
    bool piano_izquierdo = false;
    bool piano_derecho = false;
};

// The centre line of a closed circuit, in driving order, with the start line and the pit lane as
// ranges of point indices. The road ribbon, the viewer and the minimap are built from it.
struct TrazadoCircuito {
    std::vector<PuntoTrazado> puntos;
    int indice_salida = 0;
    int inicio_pitlane = -1;  // first and last point of the pit lane beside the road (-1 = none)
    int fin_pitlane = -1;

    // An oval: two straights joined by half circles, points about `paso` apart, driven anticlockwise
    // seen from above, kerbs on the inside of the bends.
    static TrazadoCircuito Ovalo(float recta = 420.0f, float radio = 130.0f, float paso = 8.0f);

    float Longitud() const;
    // The point `distancia` along the loop (wrapping), and the driving direction there.
    engine::Vec3 Posicion(float distancia) const;
    engine::Vec3 Direccion(float distancia) const;
    // Unit vector to the right of the driving direction at point i (in the ground plane).
    engine::Vec3 Derecha(int i) const;
    int Siguiente(int i) const { return (i + 1) % static_cast<int>(puntos.size()); }
    int Anterior(int i) const { return (i + static_cast<int>(puntos.size()) - 1) % static_cast<int>(puntos.size()); }

private:
    // Index of the segment holding `distancia` and how far along it (0..1).
    int Segmento(float distancia, float& fraccion) const;
};
