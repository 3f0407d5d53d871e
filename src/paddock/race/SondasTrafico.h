#pragma once
#include "platform/Physics.h"

class Coche;

// The short ray probes a car uses to see the cars around it.
class SondasTrafico {
public:
    // Forward probe from the two nose points (the second only when the first sees nothing).
    static bool SondaFrontal(const Coche& coche, engine::RaycastHit& hit);
    // The three rays of one side (front diagonal, rear diagonal, sideways) see nothing.
    static bool LadoDespejado(const Coche& coche, bool derecha);
    // Recomputes the probe directions from the probe points.
    static void CalcularDirecciones(Coche& coche);
};
