#include "race_ui/PosicionadorIndicadorMinimap.h"

#include <string>

#include "platform/GameObject.h"

void PosicionadorIndicadorMinimap::Start() {
    if (gameObject().tag != "PlayerIA" || !indicador) return;
    for (int k = 0; k < 20; ++k) {
        if (gameObject().name != "PlayerIA_" + std::to_string(k)) continue;
        engine::Transform& t = indicador->transform();
        engine::Vec3 p = t.position();
        p.y += static_cast<float>(k);
        t.SetPosition(p);
        return;
    }
}
