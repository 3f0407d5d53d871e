#pragma once
#include <string>
#include <vector>

#include "track/CircuitoArchivo.h"

// The figures `paddock-track info` prints and the tests check.
struct EstadisticasCircuito {
    float longitud = 0;  // lap length in units
    int nodos = 0;
    float espaciado_minimo = 0, espaciado_maximo = 0;
    int curvas = 0;  // real corners found from the curvature
    int puntos_frenada = 0;
    std::vector<int> zonas_drs;  // length of each DRS zone in nodes
    std::vector<int> inicio_zonas_drs;
    int nodos_pitlane = 0;
    int nodos_salteados = 0;  // lap nodes between the pit entry and Waypoint_31
    int paradas = 0;
    float longitud_pitlane = 0;
    int entrada_pitlane = -1;
    float tiempo_vuelta = 0;  // seconds at race pace

    static constexpr float kVelocidadCarrera = 65.0f;
    static EstadisticasCircuito Calcular(const CircuitoArchivo& circuito);
    std::string Texto(const CircuitoArchivo& circuito) const;
};
