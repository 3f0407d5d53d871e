#pragma once
#include <vector>

#include "career/DatosTemporada.h"
#include "platform/Chart.h"

// The season charts of one car's championship, in the current language: the points after each race
// of the player and the top five, and the team's money after each race with the race's income and
// expenses as bars.
class GraficosTemporada {
public:
    GraficosTemporada() = delete;

    static engine::Chart Puntos(const std::vector<DatosTemporada::Carrera>& temporada);
    static engine::Chart Dinero(const std::vector<DatosTemporada::Carrera>& temporada);
    // "12.5k", "1.2M": money on an axis.
    static std::string DineroCorto(float valor);
};
