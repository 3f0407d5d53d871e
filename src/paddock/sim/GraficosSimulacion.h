#pragma once
#include <string>

#include "sim/OpcionesCampeonato.h"
#include "sim/OpcionesSimulacion.h"

// paddock-sim's --chart: after a run, the chart the game would show for it, into the PNG asked for.
// Each returns false with the reason when the picture could not be written.
class GraficosSimulacion {
public:
    GraficosSimulacion() = delete;

    // The lap chart of the race just run, or the lap times of the training run.
    static bool Carrera(const OpcionesSimulacion& opciones, std::string& error);
    // The season so far of the championship's car: points above, money below.
    static bool Temporada(const OpcionesCampeonato& opciones, std::string& error);
};
