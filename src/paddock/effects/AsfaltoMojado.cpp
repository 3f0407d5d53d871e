#include "effects/AsfaltoMojado.h"

#include <algorithm>

#include "platform/Material.h"
#include "race/ClimaCarrera.h"

void AsfaltoMojado::Update() {
    if (!script_clima_carrera || !material) return;
    float k =
        std::clamp(script_clima_carrera->porcentaje_pista_mojada / ClimaCarrera::kPorcentajeMaximoPistaMojada,
                   0.0f, 1.0f);
    const engine::Color& a = color_seco;
    const engine::Color& b = color_mojado;
    material->color = {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1.0f};
}
