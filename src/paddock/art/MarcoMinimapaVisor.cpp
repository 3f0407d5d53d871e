#include "art/MarcoMinimapaVisor.h"

#include <algorithm>

#include "platform/RectTransform.h"
#include "platform/Screen.h"

void MarcoMinimapaVisor::LateUpdate() {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    // The canvas frame: 1920x1080 scaled to fit, so it spans this many reference units.
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float scale = std::min(w / 1920.0f, h / 1080.0f);
    float cw = w / scale;
    float side = 0.2f * cw;
    rt->Place({0, 1}, {0.19f * cw, -0.3f * side}, {side, side}, {0, 1});
}
