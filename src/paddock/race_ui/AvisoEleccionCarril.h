#pragma once
#include <array>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {
class Image;
}  // namespace engine
class ControlCocheUsuario;

// The way off the pit-lane speed made plain: while the player's car waits on lane 3 for a lane
// button (out of the pits, or after an incident), the three lane buttons pulse and a banner above
// them says to press one. Both stay until a lane is chosen. Driven by ControlCocheUsuario's
// `espera_carril`; it changes nothing in the race.
class AvisoEleccionCarril : public engine::Component {
public:
    // Pulses per second of the lane buttons, in real time (they go on pulsing behind a panel).
    static constexpr float kPulsosPorSegundo = 1.5f;

    engine::GameObject* cartel = nullptr;
    std::array<engine::Image*, 3> fondos_botones_carril{};
    engine::Color color_normal{};
    engine::Color color_pulso{};
    ControlCocheUsuario* script_control_coche_usuario = nullptr;
    bool activo = false;

    void Start() override;
    void Update() override;
    void Mostrar(bool mostrar);

private:
    void PintarBotones(float mezcla);
};
