#pragma once
#include <memory>

#include "platform/Color.h"
#include "platform/Component.h"

class ClimaCarrera;

namespace engine {
struct Material;
}

// Darkens the road as it gets wet, so the rain can be seen on the track and not only in the air: the
// asphalt's tint follows the weather's wet-track percentage (none at 0, full at its maximum).
class AsfaltoMojado : public engine::Component {
public:
    ClimaCarrera* script_clima_carrera = nullptr;
    std::shared_ptr<engine::Material> material;
    engine::Color color_seco = engine::Color::White();
    engine::Color color_mojado = engine::Color::FromRgb(150, 156, 172);

    void Update() override;
};
