#pragma once
#include <memory>

#include "art/TrazadoCircuito.h"
#include "platform/Component.h"

namespace engine {
class ParticleEmitter;
}

// Drives a car of the viewer round the centre line in its lane: a steady speed that drops in the
// bends, brake glow when a bend comes up. A stand-in for the race logic, for looking at the art.
class CocheVisor : public engine::Component {
public:
    std::shared_ptr<const TrazadoCircuito> trazado;
    float distancia = 0;           // metres along the centre line
    float velocidad_base = 58.0f;  // metres per second on the straights
    int carril = 1;                // 0 outer (4 m right), 1 centre, 2 inner (4 m left)
    engine::ParticleEmitter* luz_freno = nullptr;

    void Update() override;
    // Puts the car on the line at once (grid placement).
    void Colocar();
    float velocidad() const { return velocidad_; }
    float desplazamientoCarril() const { return carril == 0 ? 4.0f : carril == 2 ? -4.0f : 0.0f; }

private:
    float Curvatura(float adelante) const;
    float velocidad_ = 0;
    float desplazamiento_ = 0;
};
