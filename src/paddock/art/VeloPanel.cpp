#include "art/VeloPanel.h"

#include "platform/GameObject.h"
#include "platform/Image.h"

void VeloPanel::LateUpdate() {
    auto* velo = GetComponent<engine::Image>();
    if (!velo) return;
    velo->color.a = panel && panel->activeInHierarchy() ? opacidad : 0.0f;
}
