#pragma once
#include "platform/Physics.h"

class Coche;

// The short ray probes a car uses to see the cars around it.
class SondasTrafico {
public:
    // Forward probe from the two front points (the second only when the first sees nothing).
    static bool SondaFrontal(const Coche& coche, engine::RaycastHit& hit);
    // Its length: 0.2 units per unit of speed plus 1, within [10, 15].
    static float LongitudSondaFrontal(const Coche& coche);
    // The three rays of one side (front diagonal, rear diagonal, sideways) see nothing.
    static bool LadoDespejado(const Coche& coche, bool derecha);
    // Recomputes the probe directions from the probe points.
    static void CalcularDirecciones(Coche& coche);
};
