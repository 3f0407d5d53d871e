#pragma once
#include <array>
#include <vector>

#include "career/TipoNeumatico.h"
#include "platform/Chart.h"

// The training chart, in the current language: the time of every lap in lap order, each stretch
// coloured by the compound it was run on, a ring where the setup changed from the lap before.
class GraficoEntrenamiento {
public:
    GraficoEntrenamiento() = delete;

    struct Vuelta {
        int vuelta = 0;  // 1-based
        float tiempo = 0.0f;
        TipoNeumatico neumaticos = TipoNeumatico::medios;
        std::array<int, 4> ajustes{};  // engine, transmission, suspension, aerodynamics
    };

    // The laps the training run recorded (DatosGenerales' training tables), in lap order.
    static std::vector<Vuelta> VueltasRegistradas();
    static engine::Chart Construir(std::vector<Vuelta> vueltas);
    static engine::Color ColorNeumatico(TipoNeumatico n);
};
