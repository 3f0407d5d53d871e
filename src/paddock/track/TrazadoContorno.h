#pragma once
#include <vector>

#include "platform/Vec3.h"
#include "track/ContornoCircuito.h"

// The closed line through an outline: straights between the corners, each corner an arc of its
// radius, the whole scaled so that the line is exactly `longitud` long. Positions are on the ground
// (map x east becomes x, map y north becomes z); arc length 0 is the first vertex, the start line.
class TrazadoContorno {
public:
    // `radio_minimo` is in final units: no corner is drawn tighter unless its straights are too short.
    TrazadoContorno(const ContornoCircuito& contorno, float longitud, float radio_minimo);

    float longitud() const { return acumulado_.empty() ? 0 : acumulado_.back(); }
    float escala() const { return escala_; }
    // Point and unit direction of travel at arc length `s` (any value; it wraps around the lap).
    engine::Vec3 Punto(float s) const;
    engine::Vec3 Tangente(float s) const;

private:
    void Trazar(const ContornoCircuito& contorno, float escala, float radio_minimo);
    std::size_t Tramo(float s, float& t) const;

    float escala_ = 1;
    std::vector<engine::Vec3> puntos_;  // closed: the last point joins the first
    std::vector<float> acumulado_;      // arc length at each point, and the total at the end
};
