#pragma once
#include <optional>
#include <string>
#include <vector>

#include "track/CircuitoArchivo.h"
#include "track/ContornoCircuito.h"
#include "track/TrazadoContorno.h"

// Turns an outline into a circuit: lap nodes evenly spaced along the line with "Waypoint_19" on the
// start line, braking points and DRS zones from the curvature, the pit lane beside the main straight
// on the outline's side with one node per bypassed lap node and a stop node per car, the grid and the
// kerbs.
class GeneradorCircuito {
public:
    static constexpr float kEspaciado = 17.5f;
    static constexpr float kRadioMinimo = 20.0f;
    static constexpr float kDistanciaPole = 20.0f;      // from the pole slot to Waypoint_19
    static constexpr float kSeparacionParrilla = 8.0f;  // between one slot and the next, alternating sides
    static constexpr float kLateralParrilla = 4.0f;     // the starting lanes 2 (left) and 0 (right)
    static constexpr int kRampaPitlane = 5;             // nodes over which the pit lane leaves and rejoins

    // Nodes per lap for a real lap of `km` kilometres: 3.3 km gives 200, 7 km gives 300.
    static int NodosParaKm(float km);
    static std::optional<CircuitoArchivo> Generar(const ContornoCircuito& contorno, int escena,
                                                  const std::string& nombre, std::string& error);

private:
    static void Vuelta(const TrazadoContorno& trazado, int nodos, CircuitoArchivo& c);
    static void Banderas(const ContornoCircuito& contorno, CircuitoArchivo& c);
    static bool Pitlane(const ContornoCircuito& contorno, CircuitoArchivo& c, std::string& error);
    static std::vector<engine::Vec3> RecorridoDesplazado(const ContornoCircuito& contorno,
                                                         const CircuitoArchivo& c, int entrada,
                                                         int nodos_pit);
    static void Paradas(CircuitoArchivo& c);
    static void Parrilla(const TrazadoContorno& trazado, CircuitoArchivo& c);
};
