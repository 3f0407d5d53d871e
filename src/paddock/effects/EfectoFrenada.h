#pragma once
#include "common/Corrutina.h"
#include "platform/Component.h"

class Coche;

// The glow under a braking car: on each entry into braking it shows one time in five, and it goes
// out after 1.5 s of frame time. Looks only, so it runs while frames are drawn.
class EfectoFrenada : public engine::Component {
public:
    Coche* script_coche = nullptr;
    engine::GameObject* particulas_frenada = nullptr;
    bool particulas_frenada_activadas = false;
    Corrutina corrutina_reestablecer_particulas_frenada;

    void Start() override;
    void Update() override;
    bool LooksOnly() const override { return true; }
};
