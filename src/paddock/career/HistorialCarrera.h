#pragma once
#include <vector>

#include "career/TipoNeumatico.h"

// The race lap by lap, as the lap chart and the reports read it: for every car, one entry per lap
// it completed, in the order the cars crossed the line. Positions are 1-based among the cars that
// have completed that lap, so each lap's positions run 1..n without a gap.
class HistorialCarrera {
public:
    struct Vuelta {
        int vuelta = 0;  // 1-based
        int posicion = 0;
        float tiempo_carrera = 0.0f;  // seconds from the start
        float diferencia = 0.0f;      // seconds behind the first car to complete this lap
        TipoNeumatico neumaticos = TipoNeumatico::super_blandos;
        bool boxes = false;     // a pit stop since the previous lap
        bool abandono = false;  // the car retired after this lap: its line ends here
    };

    // Empty, for `coches` cars.
    void Reiniciar(int coches);
    // Car `coche` completed its next lap at `tiempo_carrera` on `neumaticos`, having made
    // `paradas_hechas` pit stops since the start. An unknown car changes nothing.
    void RegistrarVuelta(int coche, float tiempo_carrera, TipoNeumatico neumaticos, int paradas_hechas);
    // The car is out of the race after the laps it completed (its last entry carries the mark).
    void RegistrarAbandono(int coche);
    // It is raining now: the lap the leader is running counts as a rain lap.
    void MarcarLluvia();

    int NumeroCoches() const { return static_cast<int>(vueltas_.size()); }
    const std::vector<Vuelta>& VueltasCoche(int coche) const;
    int VueltasCompletadas(int coche) const { return static_cast<int>(VueltasCoche(coche).size()); }
    // The most laps any car completed.
    int VueltasLider() const { return static_cast<int>(tiempo_lider_.size()); }
    // Lap `vuelta` (1-based) was run, in part at least, in the rain.
    bool Lluvia(int vuelta) const;
    bool Abandonado(int coche) const;
    bool Vacio() const { return tiempo_lider_.empty(); }

private:
    std::vector<std::vector<Vuelta>> vueltas_;
    std::vector<int> paradas_;         // stops already counted, by car
    std::vector<bool> abandonos_;      // by car
    std::vector<int> cruces_;          // cars that completed each lap
    std::vector<float> tiempo_lider_;  // the first crossing of each lap
    std::vector<bool> lluvia_;         // by lap
};
